// Pikora — a picture and word drill game. SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryLocation.h"

#include "FileSystem.h"

#include <cctype>
#include <cstdlib>

namespace pikora {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool percentDecode(const std::string& text, std::string& decoded)
{
    decoded.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size()) {
            return false;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool parsePort(const std::string& text, int& port)
{
    if (text.empty() || text.size() > 5) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    port = std::atoi(text.c_str());
    return port > 0 && port < 65536;
}

// "host", "host:port", "[v6]" or "[v6]:port".
bool parseHostPort(const std::string& text, HistoryLocation& location)
{
    std::string portText;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos) {
            return false;
        }
        location.host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return false;
            }
            portText = rest.substr(1);
        }
    } else {
        const auto colon = text.rfind(':');
        location.host = text.substr(0, colon);
        if (colon != std::string::npos) {
            portText = text.substr(colon + 1);
        }
    }
    if (location.host.empty()) {
        return false;
    }
    return portText.empty() || parsePort(portText, location.port);
}

bool parseUserInfo(const std::string& text, HistoryLocation& location)
{
    const auto colon = text.find(':');
    if (!percentDecode(text.substr(0, colon), location.user)) {
        return false;
    }
    return colon == std::string::npos || percentDecode(text.substr(colon + 1), location.password);
}

} // namespace

std::string HistoryLocation::describe() const
{
    switch (kind) {
    case Kind::None:
        return "(none)";
    case Kind::SqliteFile:
        return file;
    case Kind::Postgres:
        return "postgresql://" + (user.empty() ? "" : user + "@") + host + ":"
            + std::to_string(port) + "/" + database;
    }
    return {};
}

bool isPostgresUrl(const std::string& text)
{
    return text.rfind("postgresql://", 0) == 0 || text.rfind("postgres://", 0) == 0;
}

std::optional<HistoryLocation> parsePostgresUrl(const std::string& url, std::string& error)
{
    const std::string usage = "expected postgresql://user:password@host:port/database";
    if (!isPostgresUrl(url)) {
        error = usage;
        return std::nullopt;
    }
    const std::string rest = url.substr(url.find("://") + 3);
    const auto slash = rest.find('/');
    if (slash == std::string::npos || rest.find_first_of("?#") != std::string::npos) {
        error = usage;
        return std::nullopt;
    }
    HistoryLocation location;
    location.kind = HistoryLocation::Kind::Postgres;
    const std::string authority = rest.substr(0, slash);
    const auto at = authority.rfind('@');
    const bool valid = (at == std::string::npos || parseUserInfo(authority.substr(0, at), location))
        && parseHostPort(at == std::string::npos ? authority : authority.substr(at + 1), location)
        && percentDecode(rest.substr(slash + 1), location.database) && !location.database.empty();
    if (!valid) {
        error = usage;
        return std::nullopt;
    }
    return location;
}

std::optional<HistoryLocation> parseHistoryValue(const std::string& text, std::string& error)
{
    if (isPostgresUrl(text)) {
        return parsePostgresUrl(text, error);
    }
    HistoryLocation location;
    location.kind = HistoryLocation::Kind::SqliteFile;
    location.file = text;
    return location;
}

HistoryLocation resolveHistoryLocation(const std::string& reportPath, const char* configured,
    const std::string& builtInFile, std::string& warning)
{
    HistoryLocation location;
    if (reportPath.empty()) {
        return location; // without a report there is no history either
    }
    if (configured != nullptr && *configured != '\0') {
        if (auto parsed = parseHistoryValue(configured, warning)) {
            return *parsed;
        }
        warning = "PIKORA_HISTORY ignored: " + warning;
        return location;
    }
    location.kind = HistoryLocation::Kind::SqliteFile;
    if (!builtInFile.empty()) {
        location.file = builtInFile;
        return location;
    }
    // The report path is a program path ("/opt/pikora\report.txt"): its folder is mapped to
    // the local form, as the report's own is when it is written.
    const auto slash = reportPath.find_last_of("/\\");
    location.file = slash == std::string::npos
        ? std::string("history.sqlite")
        : localPath(reportPath.substr(0, slash)) + "/history.sqlite";
    return location;
}

} // namespace pikora
