// Pikora — a picture and word drill game. SPDX-License-Identifier: GPL-3.0-or-later
// pikora-progress: the history of choices as a page to print or mail, or as raw rows.
#include "ProgressPage.h"
#include "game/ProgressSummary.h"
#include "platform/FileSystem.h"
#include "platform/HistoryLocation.h"
#include "platform/HistoryReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QCoreApplication>
#include <QDate>

namespace {

using namespace pikora;

constexpr int usageError = 2;

const char* const helpText
    = "Usage: pikora-progress [--history FILE|URL] [--learner NAME] [--since DATE]\n"
      "                       [--html OUT.html] [--csv OUT.csv]\n"
      "\n"
      "Reads Pikora's history of choices, and never writes to it.\n"
      "  --history FILE|URL  an SQLite file, or postgresql://user:password@host:port/database.\n"
      "                      Default: $PIKORA_HISTORY, else " PIKORA_DEFAULT_HISTORY "\n"
      "  --learner NAME      one learner (a login name); default: every learner\n"
      "  --since DATE        choices from this day on (YYYY-MM-DD); default: all\n"
      "  --html OUT.html     a page with charts and tables to print or mail\n"
      "  --csv OUT.csv       every choice, one a line\n";

struct Options
{
    std::string history;
    std::string learner;
    std::string since;
    std::string html;
    std::string csv;
};

int usage(const std::string& problem)
{
    std::fprintf(stderr, "pikora-progress: %s\n\n%s", problem.c_str(), helpText);
    return usageError;
}

bool parse(int argc, char** argv, Options& options, std::string& problem)
{
    const std::pair<const char*, std::string*> valued[] = { { "--history", &options.history },
        { "--learner", &options.learner }, { "--since", &options.since },
        { "--html", &options.html }, { "--csv", &options.csv } };
    for (int i = 1; i < argc; ++i) {
        bool known = false;
        for (const auto& [name, value] : valued) {
            if (std::strcmp(argv[i], name) == 0) {
                if (i + 1 >= argc) {
                    problem = std::string(name) + " needs a value";
                    return false;
                }
                *value = argv[++i];
                known = true;
            }
        }
        if (!known) {
            problem = std::string("unknown argument ") + argv[i];
            return false;
        }
    }
    if (options.html.empty() && options.csv.empty()) {
        problem = "nothing to write: give --html, --csv or both";
        return false;
    }
    if (!options.since.empty()
        && (options.since.size() != 10 || daysBetween(options.since, options.since) != 0)) {
        problem = "--since wants a date YYYY-MM-DD, not " + options.since;
        return false;
    }
    return true;
}

std::string pageFor(HistoryReader& reader, const Options& options)
{
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    std::vector<progress::LearnerProgress> learners;
    const auto names = options.learner.empty() ? reader.learners()
                                               : std::vector<std::string> { options.learner };
    for (const std::string& name : names) {
        const std::string first = reader.firstDay(name, options.since);
        const bool byMonth = drawnByMonth(first, today);
        learners.push_back({ name,
            summarizeProgress(reader.wordTallies(name, options.since, byMonth),
                reader.confusions(name, options.since), reader.games(name, options.since)) });
    }
    const std::string period = options.since.empty()
        ? "Every choice recorded until " + today
        : "Choices from " + options.since + " to " + today;
    return progress::progressPage(learners, period + ".");
}

bool write(const std::string& path, const std::string& content)
{
    const int error = writeFileAtomically(path, content);
    if (error != 0) {
        std::fprintf(
            stderr, "pikora-progress: cannot write %s: %s\n", path.c_str(), std::strerror(error));
    }
    return error == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // Qt SQL loads its drivers through it
    Options options;
    std::string problem;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(helpText, stdout);
        return 0;
    }
    if (!parse(argc, argv, options, problem)) {
        return usage(problem);
    }
    if (options.history.empty()) {
        const char* configured = std::getenv("PIKORA_HISTORY");
        options.history = configured && *configured ? configured : PIKORA_DEFAULT_HISTORY;
    }
    const auto parsed = parseHistoryValue(options.history, problem);
    if (!parsed) {
        return usage("--history: " + problem);
    }
    const HistoryLocation& location = *parsed;
    std::string error;
    auto reader = HistoryReader::open(location, error);
    if (!reader) {
        std::fprintf(stderr, "pikora-progress: %s\n", error.c_str());
        return 1;
    }
    if (!options.html.empty()) {
        const std::string page = pageFor(*reader, options);
        if (!reader->error().empty()) {
            std::fprintf(stderr, "pikora-progress: cannot read %s: %s\n",
                location.describe().c_str(), reader->error().c_str());
            return 1;
        }
        if (!write(options.html, page)) {
            return 1;
        }
    }
    if (!options.csv.empty()) {
        std::string csv = progress::csvHeader();
        if (!reader->forEachChoice(options.learner, options.since,
                [&csv](const StoredChoice& choice) { csv += progress::csvLine(choice); })) {
            std::fprintf(stderr, "pikora-progress: cannot read %s: %s\n",
                location.describe().c_str(), reader->error().c_str());
            return 1;
        }
        if (!write(options.csv, csv)) {
            return 1;
        }
    }
    return 0;
}
