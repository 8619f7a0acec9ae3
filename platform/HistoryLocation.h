// Pikora — a picture and word drill game. SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace pikora {

// Where the history of choices is kept: an SQLite file, or a PostgreSQL database that every
// machine of a school can share.
struct HistoryLocation
{
    enum class Kind
    {
        None, // no history is kept
        SqliteFile,
        Postgres,
    };
    Kind kind = Kind::None;
    std::string file; // SqliteFile
    std::string user; // Postgres; empty values are left to libpq (PGUSER, ~/.pgpass, ...)
    std::string password;
    std::string host;
    int port = 5432;
    std::string database;

    // For messages: the file, or the URL without its password.
    std::string describe() const;
};

// Reads postgresql://user:password@host:port/database (or postgres://). User, password and
// port may be left out; %XX escapes are decoded in the user, password and database. Nothing,
// with `error` set, for anything else.
std::optional<HistoryLocation> parsePostgresUrl(const std::string& url, std::string& error);

bool isPostgresUrl(const std::string& text);

// A history named by a person (PIKORA_HISTORY, --history): a PostgreSQL URL, or else an
// SQLite file. Nothing, with `error` set, for a URL that cannot be read.
std::optional<HistoryLocation> parseHistoryValue(const std::string& text, std::string& error);

// The history of a program that keeps its report at `reportPath`: `configured` (the value of
// PIKORA_HISTORY, a file or a URL) when given, else `builtInFile` when the program was built
// with one, else history.sqlite in the folder that holds the report. No report path, no
// history. `warning` tells why a configured value was not used.
HistoryLocation resolveHistoryLocation(const std::string& reportPath, const char* configured,
    const std::string& builtInFile, std::string& warning);

} // namespace pikora
