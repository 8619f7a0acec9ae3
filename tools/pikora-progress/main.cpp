// Pikora — a picture and word drill game. SPDX-License-Identifier: GPL-3.0-or-later
// pikora-progress: the history of choices as a page to print or mail, or as raw rows.
#include "ProgressPage.h"
#include "game/ProgressSummary.h"
#include "platform/FileSystem.h"
#include "platform/HistoryLocation.h"
#include "platform/HistoryReader.h"
#include "platform/Languages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>

namespace {

using namespace pikora;

constexpr int usageError = 2;

const char* const helpText
    = "Usage: pikora-progress [--history FILE|URL] [--learner NAME] [--since DATE]\n"
      "                       [--html OUT.html] [--csv OUT.csv] [--lang LANGUAGE]\n"
      "\n"
      "Reads Pikora's history of choices, and never writes to it.\n"
      "  --history FILE|URL  an SQLite file, or postgresql://user:password@host:port/database.\n"
      "                      Default: $PIKORA_HISTORY, else " PIKORA_DEFAULT_HISTORY "\n"
      "  --learner NAME      one learner (a name of the class list, or a login name);\n"
      "                      default: every learner\n"
      "  --since DATE        choices from this day on (YYYY-MM-DD); default: all\n"
      "  --html OUT.html     a page with charts and tables to print or mail\n"
      "  --csv OUT.csv       every choice, one a line\n"
      "  --lang LANGUAGE     the page's language (de, pt_BR, ...); default: the game's own\n"
      "                      choice, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG\n";

struct Options
{
    std::string history;
    std::string learner;
    std::string since;
    std::string html;
    std::string csv;
    std::string language;
    bool languageGiven = false;
    bool rightToLeft = false;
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
        { "--html", &options.html }, { "--csv", &options.csv }, { "--lang", &options.language } };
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
                options.languageGiven = options.languageGiven || value == &options.language;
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
    const auto isDate = [](const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool dash = i == 4 || i == 7;
            if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) {
                return false;
            }
        }
        return text.size() == 10 && daysBetween(text, text) == 0;
    };
    if (!options.since.empty() && !isDate(options.since)) {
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
        learners.push_back({ name, mostFrequent(reader.confusions(name, options.since)),
            summarizeRounds(reader.roundTallies(name, options.since),
                reader.latestRounds(name, options.since, latestRounds),
                reader.games(name, options.since), {}) });
    }
    const QLocale locale;
    const auto dateText = [&](const std::string& day) {
        return locale.toString(
            QDate::fromString(QString::fromStdString(day), Qt::ISODate), QLocale::LongFormat);
    };
    const QString period = options.since.empty()
        ? QCoreApplication::translate("pikora::progress::Page", "Every choice recorded until %1")
              .arg(dateText(today))
        : QCoreApplication::translate("pikora::progress::Page", "Choices from %1 to %2")
              .arg(dateText(options.since), dateText(today));
    return progress::progressPage(
        learners, period.toStdString(), options.language, options.rightToLeft);
}

// The file a path names, by identity: device and inode, if it is there.
std::optional<std::pair<dev_t, ino_t>> identityOf(const std::string& path)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return std::make_pair(st.st_dev, st.st_ino);
}

// What an output may not be: the history (or its journal), or the other output.
std::string outputProblem(const Options& options, const HistoryLocation& location)
{
    std::vector<std::string> kept;
    if (location.kind == HistoryLocation::Kind::SqliteFile) {
        kept = { location.file, location.file + "-journal", location.file + "-wal" };
    }
    for (const std::string* output : { &options.html, &options.csv }) {
        const auto identity = output->empty() ? std::nullopt : identityOf(*output);
        for (const std::string& other : kept) {
            if (identity && identity == identityOf(other)) {
                return *output + " is the history itself (" + other + "); it is never written";
            }
        }
    }
    if (!options.html.empty() && !options.csv.empty()
        && (options.html == options.csv
            || (identityOf(options.html) && identityOf(options.html) == identityOf(options.csv)))) {
        return "--html and --csv name the same file";
    }
    return std::string();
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
    // The page speaks the language asked for, else the one the game would speak here.
    QTranslator translator;
    if (options.languageGiven) {
        QString served;
        if (!servedLanguage(QString::fromStdString(options.language), served)) {
            return usage("--lang: no translation serves " + options.language + " (there are: en "
                + translatedLanguages().join(u' ').toStdString() + ")");
        }
        options.language = served.toStdString();
    } else {
        options.language = languageOfEnvironment().toStdString();
    }
    if (!options.language.empty()
        && loadTranslation(translator, QString::fromStdString(options.language))) {
        QCoreApplication::installTranslator(&translator);
        options.rightToLeft = translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION")
            == QLatin1String("RTL");
        QLocale::setDefault(QLocale(QString::fromStdString(options.language)));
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
    if (const std::string outputs = outputProblem(options, location); !outputs.empty()) {
        return usage(outputs);
    }
    std::string error;
    auto reader = HistoryReader::open(location, error);
    if (!reader) {
        std::fprintf(stderr, "pikora-progress: %s\n", error.c_str());
        return 1;
    }
    if (!options.learner.empty()) {
        const auto names = reader->learners();
        if (std::find(names.begin(), names.end(), options.learner) == names.end()) {
            std::fprintf(stderr, "pikora-progress: no choices of %s are recorded\n",
                options.learner.c_str());
        }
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
