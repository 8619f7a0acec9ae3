// Pikora — a picture and word drill game. SPDX-License-Identifier: GPL-3.0-or-later
// What the game hands its recorder of choices, and the rules the history is read and kept by.
#include "game/ChoiceRecorder.h"
#include "game/GameClock.h"
#include "game/PictureCatalog.h"
#include "game/ProgressSummary.h"
#include "platform/HistoryLocation.h"
#include "support/FakePlatform.h"
#include "support/FourPictures.h"
#include "support/TempDir.h"

#include <vector>

#include <gtest/gtest.h>

namespace pikora {
namespace {

class ListRecorder : public ChoiceRecorder
{
public:
    void record(const ChoiceRow& row) override { rows.push_back(row); }
    std::vector<ChoiceRow> rows;
};

class ChoiceHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testing::startFourPictureGame(context, dir);
        context.recorder = &recorder;
        platform.calendar = 1772719629; // 2026-03-05 14:07:09 UTC
        round(0, 10000);
    }

    void round(int target, std::int64_t start)
    {
        context.round = { { 0, 1, 2, 3 }, target, 0, start };
    }

    testing::CurrentTempDir dir;
    testing::FakePlatform platform;
    GameContext context { platform };
    ListRecorder recorder;
};

TEST_F(ChoiceHistoryTest, EveryJudgedChoiceIsRecordedOnceWithWhatWasAskedAndChosen)
{
    platform.now = 10100; // inside the 250 ms guard: not judged, not recorded
    OnPictureChosen(context, 1001);
    platform.now = 11234;
    OnPictureChosen(context, 1001); // slot 1 for the picture in slot 0
    OnPictureChosen(context, 1000);
    ASSERT_EQ(recorder.rows.size(), 2u);
    const ChoiceRow& wrong = recorder.rows[0];
    EXPECT_EQ(wrong.word, context.catalog.at(0).word);
    EXPECT_EQ(wrong.chosen, context.catalog.at(1).word);
    EXPECT_NE(wrong.word, wrong.chosen);
    EXPECT_FALSE(wrong.correct);
    EXPECT_EQ(wrong.responseMs, 1234);
    EXPECT_EQ(wrong.mode, "picture");
    EXPECT_EQ(wrong.choices, 4);
    EXPECT_TRUE(wrong.firstOfGame);
    EXPECT_EQ(wrong.options.maxTimer, 300);
    EXPECT_TRUE(wrong.firstTry);
    EXPECT_EQ(wrong.learner, ""); // nobody picked: the recorder's login name
    EXPECT_TRUE(recorder.rows[1].correct);
    EXPECT_FALSE(recorder.rows[1].firstOfGame);
    EXPECT_FALSE(recorder.rows[1].firstTry); // a try again in the same round
    // The recorder changes nothing the game counts.
    EXPECT_EQ(context.catalog.at(0).wrongCount, 1);
    EXPECT_EQ(context.catalog.at(0).correctCount, 1);
}

TEST_F(ChoiceHistoryTest, ARebuiltCatalogueStartsANewGameInWordMode)
{
    platform.now = 20000;
    OnPictureChosen(context, 1000);
    context.settings.useWords = 1;
    context.settings.field4 = 0;
    BuildCatalog(context.catalog, platform); // what Setup's OK does
    round(2, 30000);
    context.learner = "Mia";
    platform.now = 30500;
    OnPictureChosen(context, 1029); // the word box of slot 3
    ASSERT_EQ(recorder.rows.size(), 2u);
    EXPECT_TRUE(recorder.rows[1].firstOfGame);
    EXPECT_TRUE(recorder.rows[1].firstTry); // a new round
    EXPECT_EQ(recorder.rows[1].learner, "Mia");
    EXPECT_EQ(recorder.rows[1].mode, "word");
    EXPECT_EQ(recorder.rows[1].choices, 2);
    EXPECT_EQ(recorder.rows[1].chosen, context.catalog.at(3).word);
}

TEST(IsoLocalTime, CarriesTheOffsetFromUtc)
{
    std::tm local {};
    local.tm_year = 126;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 3;
    local.tm_gmtoff = -(3 * 3600 + 30 * 60);
    EXPECT_EQ(isoLocalTime(local), "2026-03-05T09:07:03-03:30");
    local.tm_gmtoff = 5 * 3600 + 45 * 60;
    EXPECT_EQ(isoLocalTime(local), "2026-03-05T09:07:03+05:45");
}

TEST(HistoryLocation, PostgresUrls)
{
    struct Row
    {
        const char* url;
        bool valid;
        const char* user;
        const char* password;
        const char* host;
        int port;
        const char* database;
    };
    const Row rows[] = {
        { "postgresql://ann:s3cret@school:6543/pikora", true, "ann", "s3cret", "school", 6543,
            "pikora" },
        { "postgres://db.example/hist", true, "", "", "db.example", 5432, "hist" },
        { "postgresql://a%40b:p%3Aw%2F@[::1]:5433/x", true, "a@b", "p:w/", "::1", 5433, "x" },
        { "postgresql://ann@school/pikora", true, "ann", "", "school", 5432, "pikora" },
        { "postgresql://school:70000/pikora", false, "", "", "", 0, "" },
        { "postgresql://school/", false, "", "", "", 0, "" },
        { "postgresql://school", false, "", "", "", 0, "" },
        { "postgresql://ann:pw@/pikora", false, "", "", "", 0, "" },
        { "postgresql://school/pikora?sslmode=require", false, "", "", "", 0, "" },
        { "postgresql://a%4@school/pikora", false, "", "", "", 0, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        std::string error;
        const auto location = parsePostgresUrl(row.url, error);
        ASSERT_EQ(location.has_value(), row.valid);
        if (!row.valid) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(location->user, row.user);
        EXPECT_EQ(location->password, row.password);
        EXPECT_EQ(location->host, row.host);
        EXPECT_EQ(location->port, row.port);
        EXPECT_EQ(location->database, row.database);
        EXPECT_EQ(
            location->describe().find(row.password[0] ? row.password : "\x01"), std::string::npos)
            << "a message must not show the password";
    }
}

TEST(HistoryLocation, ResolvedFromTheReportAndTheEnvironment)
{
    using Kind = HistoryLocation::Kind;
    std::string warning;
    EXPECT_EQ(resolveHistoryLocation("", "/x.sqlite", "", warning).kind, Kind::None);
    const auto beside
        = resolveHistoryLocation("/nonexistent/games\\report.txt", nullptr, "", warning);
    EXPECT_EQ(beside.file, "/nonexistent/games/history.sqlite");
    EXPECT_EQ(resolveHistoryLocation("/g\\report.txt", "/h/x.sqlite", "", warning).file,
        "/h/x.sqlite");
    EXPECT_TRUE(warning.empty());
    const auto server
        = resolveHistoryLocation("/g\\report.txt", "postgresql://u:p@h/d", "", warning);
    EXPECT_EQ(server.kind, Kind::Postgres);
    EXPECT_EQ(resolveHistoryLocation("/g\\report.txt", "postgresql://h", "", warning).kind,
        Kind::None);
    EXPECT_NE(warning.find("PIKORA_HISTORY"), std::string::npos);
}

TEST(ProgressSummary, ConfusionsMostFrequentFirstThenByTheWords)
{
    const auto confusions = mostFrequent(
        { { "CAT", "DOG", 2 }, { "SUN", "FOX", 5 }, { "DOG", "CAT", 2 }, { "EAT", "HAT", 1 } }, 3);
    ASSERT_EQ(confusions.size(), 3u);
    EXPECT_EQ(confusions[0].word, "SUN");
    EXPECT_EQ(confusions[1].word, "CAT"); // a tie goes by the words
    EXPECT_EQ(confusions[2].word, "DOG");
}

// CAT goes from wrong to right, DOG the other way; a round of two choices counts twice as
// much as one of four towards chance.
TEST(ProgressSummary, FirstTriesPerWordAgainstChanceByWeekWithATrend)
{
    const auto at = [](const char* day) { return std::string(day) + "T10:00:00+01:00"; };
    const std::vector<FirstTry> rounds = {
        { "CAT", at("2026-03-02"), false, 3000, false, 4 },
        { "DOG", at("2026-03-02"), true, 1000, false, 4 },
        { "CAT", at("2026-03-04"), false, 2000, false, 4 },
        { "DOG", at("2026-03-09"), true, 1000, false, 4 },
        { "CAT", at("2026-03-10"), true, 1000, false, 4 },
        { "DOG", at("2026-03-16"), false, 5000, false, 4 },
        { "CAT", at("2026-03-20"), true, 1000, false, 4 },
        { "DOG", at("2026-03-24"), false, 3000, false, 4 },
        { "CAT", at("2026-03-25"), true, 1000, false, 4 },
        { "CAT", at("2026-03-26"), true, 4000, false, 4 },
        { "SUN", at("2026-03-26"), true, 2000, true, 2 },
    };
    // The history's tallies, a round each, and each word's latest rounds: all of them here.
    const auto talliesOf = [](const std::vector<FirstTry>& list) {
        std::vector<RoundTally> tallies;
        for (const FirstTry& round : list) {
            tallies.push_back({ round.word, round.playedAt.substr(0, 10), round.choices,
                round.words, 1, round.correct ? 1 : 0 });
        }
        return tallies;
    };
    const auto tallies = talliesOf(rounds);
    const std::vector<GameTally> games = { { "g1", at("2026-03-02"), 3, 2, 4000 },
        { "g2", at("2026-03-04"), 3, 2, 2000 }, { "g3", at("2026-03-26"), 3, 2, 1000 } };
    const RoundsSummary all = summarizeRounds(tallies, rounds, games, {});
    EXPECT_EQ(all.rounds, 11);
    EXPECT_NEAR(all.chance, (10 * 0.25 + 0.5) / 11, 1e-9);
    ASSERT_EQ(all.words.size(), 3u);
    const WordProgress& cat = all.words[0];
    EXPECT_EQ(cat.word, "CAT");
    EXPECT_EQ(cat.rounds, 6);
    EXPECT_EQ(cat.percent(), 66);
    EXPECT_TRUE(cat.learnt); // 4 of its last 5
    EXPECT_EQ(cat.trend, Trend::Up);
    EXPECT_EQ(cat.medianMs, 1500);
    EXPECT_EQ(cat.lastDay, "2026-03-26");
    const WordProgress& dog = all.words[1];
    EXPECT_EQ(dog.trend, Trend::Down);
    EXPECT_FALSE(dog.learnt); // fewer than 5 rounds
    // 24 days from first to last: by week, each under its Monday, the games too.
    EXPECT_TRUE(all.byWeek);
    EXPECT_FALSE(all.spansYears);
    ASSERT_EQ(all.shares.size(), 4u);
    EXPECT_EQ(all.shares[0].day, "2026-03-02");
    EXPECT_EQ(all.shares[0].count, 3);
    EXPECT_NEAR(all.shares[0].value, 1.0 / 3, 1e-9);
    EXPECT_EQ(all.shares[3].day, "2026-03-23");
    ASSERT_EQ(all.times.size(), 2u);
    EXPECT_EQ(all.times[0].count, 2);
    EXPECT_EQ(all.times[0].value, 3000);
    EXPECT_LT(all.trendFrom, all.trendTo);
    // Only the rounds of four choices, then only words.
    const RoundsSummary four
        = summarizeRounds(tallies, rounds, games, { 4, RoundFilter::Shown::Any });
    EXPECT_EQ(four.rounds, 10);
    EXPECT_DOUBLE_EQ(four.chance, 0.25);
    const RoundsSummary words
        = summarizeRounds(tallies, rounds, games, { 0, RoundFilter::Shown::Words });
    ASSERT_EQ(words.words.size(), 1u);
    EXPECT_EQ(words.words[0].word, "SUN");
    // Within three weeks each day is a point of its own.
    const std::vector<FirstTry> early(rounds.begin(), rounds.begin() + 4);
    const RoundsSummary days = summarizeRounds(talliesOf(early), early, {}, {});
    EXPECT_FALSE(days.byWeek);
    EXPECT_EQ(days.shares.size(), 3u);
}

TEST(ProgressSummary, DaysBetweenDates)
{
    EXPECT_EQ(daysBetween("2024-02-28", "2024-03-01"), 2);
    EXPECT_EQ(daysBetween("2025-12-31", "2026-01-01"), 1);
    EXPECT_EQ(daysBetween("2026-02-30", "2026-03-01"), -1);
    EXPECT_EQ(daysBetween("", "2026-03-01"), -1);
}

} // namespace
} // namespace pikora
