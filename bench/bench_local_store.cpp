// The embedded store at the size of a large organisation: 10,000 e-mails in ten languages,
// 2,000 players and 200,000 answers. Each delivery is timed beside a raw SQLite read of
// the same rows in the same run, and the counters give the ratio:
//   raw_ms      stepping the rows and touching their bytes, nothing more
//   decoded_ms  raw, plus turning each row into its model (what any reader must do)
//   cold_ms     subscribe to a new stream until its first delivery
//   again_ms    after a write to one row of the result, until the new whole result
// and update_to_delivery times updateUser until the player's new document is delivered.
#include "core/local_time_zone.h"
#include "core/number_text.h"
#include "data/local_firestore_db.h"
#include "models/doc_json.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>

using namespace hw;

namespace {

using Clock = std::chrono::steady_clock;

// Ten languages at 1,000 e-mails each gives the 10,000 catalogue e-mails.
const QStringList languages { "en", "de", "fr", "es", "it", "nl", "pt", "ro", "ja", "vi" };
constexpr int emailsPerLanguage = 1000;
constexpr int players = 2000;
// n % 4 over n = 0 to 99 places exactly 25 answers at each level.
constexpr int answersPerPlayer = 100; // 25 at each level

// All ids and keys are built through this one function. The raw SQL in
// answersOfOnePlayerAtOneLevel names its player as literal text, so that text must match what
// uidOf produces, or the row counts compared in runCase differ.
QString num(int n)
{
    return numberText(double(n), 0);
}

QString uidOf(int i)
{
    return QStringLiteral("player-") + num(i);
}

DocMap email(const QString &language, int i)
{
    // Gives the same id, such as "de-7", that the fixture uses as the document key and that
    // catalogueOfOneLanguage rewrites.
    const QString id = language + u'-' + num(i);
    // About the size of the bundled e-mails: an HTML body and its text, 3 to 4 KB.
    const QString paragraph = QStringLiteral("<p>Dear Alex Morgan, your parcel %1 is held at the depot. "
                                             "<a href=\"https://track.example.com/p/%1\">Track it</a></p>")
                                  .arg(id);
    // lastUpdated is rewritten at character 14 (minutes) and character 17 (seconds) with 10 + i %
    // 50 and 10 + i % 49. Both are always two digits. For i = 7 the result is
    // "2026-01-01T00:17:17.000Z".
    return DocMap {
        { "emailId", id },
        { "language", language },
        { "isVerified", true },
        { "lastUpdated",
            QStringLiteral("2026-01-01T00:00:00.000Z")
                .replace(14, 2, num(10 + i % 50))
                .replace(17, 2, num(10 + i % 49)) },
        { "date", "Tue, 4 Nov 2025 09:12" },
        { "subject", QStringLiteral("Your parcel ") + id },
        { "from",
            DocList { DocMap { { "name", "Northwind Parcel" }, { "email", "noreply@northwind-parcel.example" } } } },
        { "to", DocList { DocMap { { "name", "Alex Morgan" }, { "email", "alex.morgan@example.com" } } } },
        { "cc", DocList {} },
        { "attachments", DocList { DocMap { { "name", "label.pdf" }, { "contentType", "application/pdf" } } } },
        { "html", paragraph.repeated(14) },
        { "text", paragraph.repeated(6) },
        { "problemZones", DocList { "Subject", "Body", "Other" } },
        { "reasons", DocList { "reason-urgent-subject", "reason-weird-link" } },
        { "phishingTypes", DocList { "type-delivery-scams" } },
    };
}

// The level is i % 4 and the score is (i % 1000) / 10, from 0.0 to 99.9. For example, player 1234
// is at level 2 with a score of 23.4.
UserModel user(int i)
{
    UserModel u;
    u.uid = uidOf(i);
    u.email = u.uid + QStringLiteral("@example.com");
    u.name = QStringLiteral("Player ") + num(i);
    u.organisation = QStringLiteral("Fernwood Analytics");
    u.level = i % 4;
    u.allLevelScores = { 80.0, 95.5, 60.0, 100.0, 72.25 };
    u.score = double(i % 1000) / 10.0;
    u.communitySharing = true;
    return u;
}

AnswerModel answer(int player, int n)
{
    AnswerModel a;
    // The answer id is unique for each player and n. Writing answer(p, n) again replaces that same
    // document.
    a.answerId = uidOf(player) + QStringLiteral("-answer-") + num(n);
    a.emailId = QStringLiteral("en-") + num(n);
    a.userId = uidOf(player);
    a.level = n % 4;
    a.score = 87.5;
    a.duration = 41;
    a.answer = Answer { true, { "Subject", "Body" }, { "reason-urgent-subject" }, { "type-delivery-scams" } };
    a.timestamp = DocDateTime::parse(QStringLiteral("2026-11-03T08:15:00.000"));
    return a;
}

// The store, built once per run.
struct Fixture {
    // Declared before store, so the directory exists when the store opens its file. It is also
    // destroyed after the store closes.
    QTemporaryDir dir;
    std::unique_ptr<LocalFirestoreDB> store;
    // A second, read-only connection to the same file. The raw reads use it and do not go through
    // the store.
    sqlite3 *raw = nullptr;

    Fixture()
    {
        store = std::make_unique<LocalFirestoreDB>(dir.filePath("store.sqlite"));
        WriteBatch batch;
        // Applies the pending writes as one batch and starts an empty one.
        auto flush = [&] {
            store->apply(batch);
            batch = WriteBatch();
        };
        for (const QString &language : languages)
            for (int i = 0; i < emailsPerLanguage; ++i)
                batch.put("emails", language + u'-' + num(i), email(language, i));
        flush();
        for (int p = 0; p < players; ++p) {
            batch.put("users", uidOf(p), user(p).toMap());
            for (int n = 0; n < answersPerPlayer; ++n) {
                const AnswerModel a = answer(p, n);
                batch.put("answers", a.answerId, a.toMap());
            }
            // Each player adds 101 writes: the user and 100 answers. After 198 players the batch
            // holds 19,998 writes. The 199th player takes it past 20,000 and triggers a flush.
            if (batch.size() > 20'000)
                flush();
        }
        flush();
        // Folds the write-ahead log into the database file and truncates the log before the raw
        // connection opens.
        store->connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
        sqlite3_open_v2(qPrintable(dir.filePath("store.sqlite")), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    // The destructor body runs before any member is destroyed, so raw is closed first, then the
    // store, then the directory.
    ~Fixture() { sqlite3_close_v2(raw); }
};

// A function-local static: the store is built on the first call and shared by every benchmark.
// Writes made by one case's touch remain for the cases after it.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// For an even count this takes the upper of the two middle values: {1, 2, 3, 4} gives 3. An empty
// vector gives 0. The vector is taken by value, so the caller's order is left alone.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The index is floor(size × p), capped at the last element. For 500 samples at p = 0.9 it is index
// 450.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(double(v.size()) * p))];
}

// One query of the store and the same rows read raw.
struct QueryCase {
    const char *rawSql;
    // Every case below passes an empty binder, since its SQL holds its values as literals.
    std::function<void(sqlite3_stmt *)> bindRaw;
    // Decodes one raw body the way the stream's model reader does.
    std::function<void(QByteArrayView)> decode;
    // Subscribes, counting deliveries and recording the size of the last one.
    std::function<Subscription(LocalFirestoreDB &, int &deliveries, size_t &size)> subscribe;
    // A write that changes one row of the result.
    std::function<void(LocalFirestoreDB &, int round)> touch;
};

// The statement is prepared on each call, so preparation is part of raw_ms. Column 0 is the stored
// JSON body of each row.
size_t readRaw(const QueryCase &q, bool decode)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(fixture().raw, q.rawSql, -1, &s, nullptr);
    q.bindRaw(s);
    size_t rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // The text is fetched before its byte count, so the count measures the text form of the
        // column.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, 0));
        const QByteArrayView body(text, sqlite3_column_bytes(s, 0));
        benchmark::DoNotOptimize(body.data());
        if (decode)
            q.decode(body);
        ++rows;
    }
    sqlite3_finalize(s);
    return rows;
}

// Deliveries arrive through the event loop, so this spins it until the counter reaches target.
// There is no timeout.
void pumpUntil(const int &deliveries, int target)
{
    while (deliveries < target)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Each iteration records the raw read, the decoded read, a fresh subscription's first delivery,
// and a second delivery after one write. Only the cold figure becomes the iteration time. All
// other figures are reported as medians in the counters.
void runCase(benchmark::State &state, const QueryCase &q)
{
    LocalFirestoreDB &db = *fixture().store;
    std::vector<double> raw, decoded, cold, again;
    size_t rows = 0, delivered = 0;
    int round = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        rows = readRaw(q, false);
        raw.push_back(msSince(start));

        start = Clock::now();
        readRaw(q, true);
        decoded.push_back(msSince(start));

        int deliveries = 0;
        start = Clock::now();
        // s lives until the end of the iteration, so every iteration subscribes again from
        // scratch.
        Subscription s = q.subscribe(db, deliveries, delivered);
        pumpUntil(deliveries, 1);
        const double coldMs = msSince(start);
        cold.push_back(coldMs);
        state.SetIterationTime(coldMs / 1000.0);

        // round grows every iteration, so each write differs from the previous one and changes the
        // stored row.
        q.touch(db, ++round);
        // The clock starts after touch returns, so again_ms leaves out the write call itself.
        start = Clock::now();
        pumpUntil(deliveries, 2);
        again.push_back(msSince(start));
    }
    // Compares the last raw row count with the size of the last delivery.
    if (delivered != rows)
        state.SkipWithError("the stream and the raw read disagree on the rows");
    const double rawMs = median(raw);
    state.counters["rows"] = double(rows);
    state.counters["raw_ms"] = rawMs;
    state.counters["decoded_ms"] = median(decoded);
    state.counters["cold_ms"] = median(cold);
    state.counters["again_ms"] = median(again);
    state.counters["cold_x_raw"] = median(cold) / rawMs;
    state.counters["again_x_raw"] = median(again) / rawMs;
    state.counters["cold_x_decoded"] = median(cold) / median(decoded);
}

// Builds the model from each raw body in the same way a stream delivery's model must be built.
// This makes decoded_ms a fair floor for the streams.
template<typename Model> std::function<void(QByteArrayView)> decoder()
{
    return [](QByteArrayView body) {
        const Model m = Model::fromMap(docjson::parse(body).toMap());
        benchmark::DoNotOptimize(&m);
    };
}

// The handlers capture deliveries and size by reference, so both must outlive the subscription. An
// error also counts as a delivery, which lets pumpUntil return, but it leaves size unchanged.
template<typename Model> StreamHandlers<std::vector<Model>> counting(int &deliveries, size_t &size)
{
    return { [&](std::vector<Model> list) {
                size = list.size();
                ++deliveries;
            },
        [&](const std::exception &) { ++deliveries; } };
}

void catalogueOfOneLanguage(benchmark::State &state)
{
    fixture();
    runCase(state,
        QueryCase {
            "SELECT body FROM documents WHERE email_language = 'de' ORDER BY email_order DESC, key DESC",
            [](sqlite3_stmt *) {},
            decoder<EmailModel>(),
            [](LocalFirestoreDB &db, int &n, size_t &size) {
                // The German catalogue, 1,000 rows, the same rows as the raw query.
                return db.emailsStream("de", counting<EmailModel>(n, size));
            },
            [](LocalFirestoreDB &db, int round) {
                // The document is rebuilt exactly as the fixture wrote it, with only the subject
                // reworded, for example "Reworded 3".
                DocMap e = email("de", 7);
                e.insert("subject", QStringLiteral("Reworded ") + num(round));
                db.put("emails", "de-7", e);
            },
        });
}
BENCHMARK(catalogueOfOneLanguage)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void usersList(benchmark::State &state)
{
    fixture();
    runCase(state,
        QueryCase {
            "SELECT body FROM documents WHERE user_listed ORDER BY user_level DESC, user_score DESC, key DESC",
            [](sqlite3_stmt *) {},
            decoder<UserModel>(),
            [](LocalFirestoreDB &db, int &n, size_t &size) { return db.usersStream(counting<UserModel>(n, size)); },
            [](LocalFirestoreDB &db, int round) {
                // The score is round % 100. Since round starts at 1, the values run 1 to 99, then
                // 0, and every write changes the score.
                db.updateUser(uidOf(42), DocMap { { "score", double(round % 100) } });
            },
        });
}
BENCHMARK(usersList)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void answersOfOnePlayerAtOneLevel(benchmark::State &state)
{
    fixture();
    runCase(state,
        QueryCase {
            "SELECT body FROM documents WHERE answer_user = 'player-1234' AND answer_level = 2 ORDER BY id",
            [](sqlite3_stmt *) {},
            decoder<AnswerModel>(),
            [](LocalFirestoreDB &db, int &n, size_t &size) {
                // Player 1234's answers with n % 4 == 2: 25 rows.
                return db.answersStream("player-1234", 2, counting<AnswerModel>(n, size));
            },
            [](LocalFirestoreDB &db, int round) {
                // Re-answering one e-mail: the same answer document written again.
                AnswerModel a = answer(1234, 2);
                // answer(1234, 2) is at level 2, so it lies inside the result. The changing
                // duration makes each rewrite a real change.
                a.duration = round;
                db.submitAnAnswer(a);
            },
        });
}
BENCHMARK(answersOfOnePlayerAtOneLevel)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// As in the game: the player's document, the users list, the player's answers and the
// catalogue are all live while the player answers.
void updateToDelivery(benchmark::State &state)
{
    LocalFirestoreDB &db = *fixture().store;
    // The three list streams share one counter and one size variable. They are only waited on
    // once, to be sure all three are live.
    int listDeliveries = 0;
    size_t size = 0;
    Subscription users = db.usersStream(counting<UserModel>(listDeliveries, size));
    Subscription answers = db.answersStream(uidOf(7), 3, counting<AnswerModel>(listDeliveries, size));
    Subscription emails = db.emailsStream("en", counting<EmailModel>(listDeliveries, size));
    int deliveries = 0;
    Clock::time_point sent, arrived;
    // arrived is stamped inside the handler. The latency therefore runs from just before
    // updateUser until this player's document is delivered.
    Subscription me = db.currentUserStream(uidOf(7), [](UserModel u) { return u; },
        { [&](const UserModel &) {
             arrived = Clock::now();
             ++deliveries;
         },
            {} });
    // The initial deliveries are waited for, so the loop measures only the deliveries caused by
    // updates.
    pumpUntil(deliveries, 1);
    pumpUntil(listDeliveries, 3);

    std::vector<double> latency;
    double score = 0;
    for (auto _ : state) {
        const int before = deliveries;
        // The score steps by 0.25 up to 100, then wraps to 0. No two consecutive updates write the
        // same value.
        score = score >= 100 ? 0 : score + 0.25;
        sent = Clock::now();
        db.updateUser(uidOf(7), DocMap { { "allLevelScores", DocList { 80.0, score } }, { "score", score } });
        pumpUntil(deliveries, before + 1);
        // Measured from before the write, so unlike again_ms this figure includes updateUser
        // itself.
        const double ms = std::chrono::duration<double, std::milli>(arrived - sent).count();
        latency.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["median_ms"] = median(latency);
    state.counters["p90_ms"] = percentile(latency, 0.9);
}
BENCHMARK(updateToDelivery)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // As the game runs: the machine's zone read once.
    hw::settleLocalTimeZone();
    // The streams deliver through the Qt event loop, which pumpUntil drives. That needs an
    // application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
