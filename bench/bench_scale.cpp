// The game at the size of a very large organisation: 100,000 players, 1,000,000 answers and
// 10,000 e-mails, made through the store's own interface and kept between runs under the
// build folder. One run measures, each several times (medians):
//   - the game to the signed-in dashboard and to the ranking page, as child processes
//     (wall and CPU time from wait4, peak memory from /usr/bin/time), beside the bare window
//     (bench_bare_window) started the same way;
//   - on the interface thread, in this process: the players' data behind the dashboard and
//     the ranking page, and one answer's update, both as sign-in once loaded them (the whole
//     users list) and as the leaderboard loads them now (its first rows in SQL), beside raw
//     SQLite reads of the same rows.
// It prints the figures and their ratios.
//
//   bench_scale [--players N] [--answers-per-player N] [--emails-per-language N] [--repeat N]
//               [--game PATH] [--bare PATH] [--cache DIR]
//
// --game runs another build of the game (an older one, for a "before" figure) on the same
// store. The child processes draw offscreen unless QT_QPA_PLATFORM says otherwise.
#include "auth/local_fire_auth.h"
#include "controllers/record_list_model.h"
#include "controllers/user_controller.h"
#include "core/local_store.h"
#include "core/local_time_zone.h"
#include "core/number_text.h"
#include "data/catalogue_import.h"
#include "data/firebase_db.h"
#include "data/local_firestore_db.h"
#include "lists/leaderboard_model.h"
#include "lists/ranking_model.h"
#include "models/doc_json.h"
#include "services/notice_queue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <QCoro/QCoroTask>
#include <sqlite3.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

extern char **environ;

using namespace hw;

namespace {

const QStringList languages { "en", "de", "fr", "es", "it", "nl", "pt", "ro", "ja", "vi" };
constexpr int organisations = 200;
const QString viewerEmail = QStringLiteral("viewer@example.org");
const QString viewerPassword = QStringLiteral("Bench-Viewer-1");

struct Size {
    int players = 100'000;
    int answersPerPlayer = 10;
    int emailsPerLanguage = 1'000;
    [[nodiscard]] QString name() const
    {
        return QStringLiteral("p%1-a%2-e%3").arg(players).arg(answersPerPlayer).arg(emailsPerLanguage);
    }
};

QString num(double n, int decimals = 0)
{
    return numberText(n, decimals);
}

QString uidOf(int i)
{
    return QStringLiteral("player-%1").arg(i, 6, 10, QLatin1Char('0'));
}

// Most players share with the community, fewer with their organisation; levels and scores
// spread over the whole board.
UserModel player(int i)
{
    UserModel u;
    u.uid = uidOf(i);
    u.email = u.uid + QStringLiteral("@example.com");
    u.name = QStringLiteral("Player ") + num(i);
    u.organisation = QStringLiteral("Organisation ") + num(i % organisations);
    u.level = i % 4;
    u.allLevelScores = { 80.0, 95.5, 60.0, 100.0, 72.25 };
    u.score = double((i * 7919) % 1000) / 10.0;
    u.communitySharing = i % 10 < 7;
    u.organisationSharing = i % 10 < 6;
    u.lastAnsweringTime = DocDateTime::parse(QStringLiteral("2026-11-03T08:15:00.000"));
    return u;
}

AnswerModel answer(const QString &uid, int n)
{
    AnswerModel a;
    a.answerId = uid + QStringLiteral("-answer-") + num(n);
    a.emailId = QStringLiteral("bench-en-") + num(n);
    a.userId = uid;
    a.level = n % 4;
    a.score = 87.5;
    a.duration = 41;
    a.answer = Answer { true, { "Subject", "Body" }, { "reason-urgent-subject" }, { "type-delivery-scams" } };
    a.timestamp = DocDateTime::parse(QStringLiteral("2026-11-03T08:15:00.000"));
    return a;
}

DocMap email(const QString &language, int i)
{
    const QString id = QStringLiteral("bench-") + language + u'-' + num(i);
    const QString paragraph = QStringLiteral("<p>Dear Alex Morgan, your parcel %1 is held at the depot. "
                                             "<a href=\"https://track.example.com/p/%1\">Track it</a></p>")
                                  .arg(id);
    return DocMap {
        { "emailId", id },
        { "language", language },
        { "isVerified", true },
        { "lastUpdated", QStringLiteral("2026-01-01T00:%1:00.000Z").arg(10 + i % 50) },
        { "date", "Tue, 4 Nov 2025 09:12" },
        { "subject", QStringLiteral("Your parcel ") + id },
        { "from",
            DocList { DocMap { { "name", "Northwind Parcel" }, { "email", "noreply@northwind-parcel.example" } } } },
        { "to", DocList { DocMap { { "name", "Alex Morgan" }, { "email", "alex.morgan@example.com" } } } },
        { "cc", DocList {} },
        { "attachments", DocList {} },
        { "html", paragraph.repeated(14) },
        { "text", paragraph.repeated(6) },
        { "problemZones", DocList { "Subject", "Body", "Other" } },
        { "reasons", DocList { "reason-urgent-subject" } },
        { "phishingTypes", DocList { "type-delivery-scams" } },
        { "difficulty", std::int64_t(1) },
    };
}

// The data folders of the game's run: XDG_DATA_HOME and XDG_CONFIG_HOME under home.
struct Home {
    QString root;
    [[nodiscard]] QString data() const { return root + QStringLiteral("/data"); }
    [[nodiscard]] QString config() const { return root + QStringLiteral("/config"); }
    [[nodiscard]] QString cache() const { return root + QStringLiteral("/cache"); }
    [[nodiscard]] QString store() const { return data() + QStringLiteral("/Quellmark/Hookwarden/store.sqlite"); }
    void use() const
    {
        qputenv("XDG_DATA_HOME", data().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", cache().toLocal8Bit());
    }
};

// Makes the store as the game and its players would: the bundled catalogue, then the
// generated e-mails, players and answers in large transactions, then the signed-in viewer.
void generate(const Home &home, const Size &size)
{
    QElapsedTimer timer;
    timer.start();
    QDir().mkpath(QFileInfo(home.store()).path());
    QDir().mkpath(home.config());
    QFile::remove(home.store());
    localstore::load();
    auto store = std::make_unique<LocalFirestoreDB>(home.store());
    seedFromCatalogue(*store, bundledCatalogueFolder());
    WriteBatch batch;
    auto flush = [&] {
        store->apply(batch);
        batch = WriteBatch();
    };
    for (const QString &language : languages)
        for (int i = 0; i < size.emailsPerLanguage; ++i)
            batch.put("emails", QStringLiteral("bench-") + language + u'-' + num(i), email(language, i));
    flush();
    for (int p = 0; p < size.players; ++p) {
        const UserModel u = player(p);
        batch.put("users", u.uid, u.toMap());
        for (int n = 0; n < size.answersPerPlayer; ++n) {
            const AnswerModel a = answer(u.uid, n);
            batch.put("answers", a.answerId, a.toMap());
        }
        if (batch.size() >= 50'000) {
            flush();
            std::fprintf(stderr, "\r  %d of %d players", p + 1, size.players);
        }
    }
    flush();
    std::fprintf(stderr, "\n");

    LocalFireAuth auth(store->connection(), { QDir(home.data()).filePath("outbox.txt"), {} });
    const auto account = QCoro::waitFor(auth.createUserWithEmailAndPasswordAbstract(viewerEmail, viewerPassword));
    if (!account)
        throw std::runtime_error("the viewer's account could not be made");
    // In the middle of the board, on both boards of an organisation of the usual size.
    UserModel viewer = player(size.players / 2 + 1);
    viewer.uid = account->uid;
    viewer.email = viewerEmail;
    viewer.name = QStringLiteral("Vera Viewer");
    viewer.communitySharing = true;
    viewer.organisationSharing = true;
    viewer.allLevelScores = { 50.0, 60.0 };
    viewer.score = 11.0;
    viewer.level = 1;
    store->put("users", viewer.uid, viewer.toMap());
    store->connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    std::fprintf(stderr, "  made in %s s\n", qPrintable(num(timer.elapsed() / 1000.0, 1)));
}

// One child process: wall and CPU time, peak memory, and what it printed.
struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
    double openedMs = -1; // the game's own "after it was opened", when it printed one
    double drawnMs = -1; // and its "first drawn with its rows ... after it was opened"
    int status = -1;
};

Run runChild(const QString &program, const QStringList &arguments)
{
    // Through /usr/bin/time, a small process that forks: a child spawned from this large one
    // would count this process's memory in its own peak.
    char memName[] = "/tmp/bench_scale_memXXXXXX";
    close(mkstemp(memName));
    QList<QByteArray> args { "/usr/bin/time", "-f", "%M", "-o", memName, program.toLocal8Bit() };
    for (const QString &a : arguments)
        args << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    char outName[] = "/tmp/bench_scale_outXXXXXX";
    const int out = mkstemp(outName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    Run run;
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        close(out);
        unlink(outName);
        return run;
    }
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.wallMs = double(wall.nsecsElapsed()) / 1e6;
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    QFile peak(QString::fromLocal8Bit(memName));
    run.peakMiB = peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().toDouble() / 1024.0 : 0;
    unlink(memName);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    QFile printed(QString::fromLocal8Bit(outName));
    if (printed.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(printed.readAll());
        const qsizetype at = text.indexOf(QStringLiteral(" ms after it was opened"));
        if (at > 0) {
            const qsizetype start = text.lastIndexOf(u',', at) + 1;
            run.openedMs = text.mid(start, at - start).trimmed().toDouble();
        }
        const QString drawn = QStringLiteral("first drawn with its rows ");
        if (const qsizetype from = text.indexOf(drawn); from > 0) {
            const qsizetype start = from + drawn.size();
            run.drawnMs = text.mid(start, text.indexOf(u' ', start) - start).toDouble();
        }
    }
    unlink(outName);
    return run;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Figures {
    double wallMs = 0, cpuMs = 0, peakMiB = 0, openedMs = -1, drawnMs = -1;
    int failures = 0;
};

Figures repeat(int times, const QString &program, const QStringList &arguments)
{
    std::vector<double> wall, cpu, peak, opened, drawn;
    Figures f;
    for (int i = 0; i < times; ++i) {
        const Run r = runChild(program, arguments);
        if (r.status != 0) {
            ++f.failures;
            continue;
        }
        wall.push_back(r.wallMs);
        cpu.push_back(r.cpuMs);
        peak.push_back(r.peakMiB);
        if (r.openedMs >= 0)
            opened.push_back(r.openedMs);
        if (r.drawnMs >= 0)
            drawn.push_back(r.drawnMs);
    }
    f.wallMs = median(wall);
    f.cpuMs = median(cpu);
    f.peakMiB = median(peak);
    f.openedMs = opened.empty() ? -1 : median(opened);
    f.drawnMs = drawn.empty() ? -1 : median(drawn);
    return f;
}

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall and interface-thread CPU time of one piece of work, events included, until done().
struct Timed {
    double wallMs = 0;
    double cpuMs = 0;
};

Timed timeUntil(const std::function<void()> &start, const std::function<bool()> &done)
{
    QElapsedTimer wall;
    const double cpu0 = threadCpuMs();
    wall.start();
    start();
    while (!done()) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (wall.elapsed() > 120'000)
            break;
    }
    return { double(wall.nsecsElapsed()) / 1e6, threadCpuMs() - cpu0 };
}

// The store's live queries run in one queued call after the writes of a turn; two passes
// over the posted events run it and whatever its deliveries posted.
std::function<bool()> deliveriesRun()
{
    return [passes = 0]() mutable { return passes++ >= 2; };
}

// Raw SQLite: the bytes of the same rows, stepped and touched, nothing more.
double rawRead(const QString &path, const char *sql, const QByteArray &bind = {})
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (!bind.isNull())
        sqlite3_bind_text(s, 1, bind.constData(), int(bind.size()), SQLITE_TRANSIENT);
    std::size_t bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            bytes += std::size_t(sqlite3_column_bytes(s, c));
    sqlite3_finalize(s);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return bytes > 0 ? ms : -1;
}

void print(const char *what, double value, const char *unit, double floor = 0, const char *floorName = nullptr)
{
    if (floorName && floor > 0)
        std::printf("  %-58s %10s %-4s %7s x %s\n", what, qPrintable(num(value, 1)), unit,
            qPrintable(num(value / floor, 2)), floorName);
    else
        std::printf("  %-58s %10s %s\n", what, qPrintable(num(value, 1)), unit);
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): a failed step ends the benchmark run with its message
int main(int argc, char *argv[])
{
    // As the game runs: the machine's zone read once.
    hw::settleLocalTimeZone();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quellmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Hookwarden"));
    Size size;
    int times = 5;
    QString game = QStringLiteral(HOOKWARDEN_GAME_PATH);
    QString bare = QStringLiteral(HOOKWARDEN_BARE_WINDOW_PATH);
    QString cacheRoot = QStringLiteral(HOOKWARDEN_BENCH_CACHE);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString &key = args[i];
        const QString &value = args[i + 1];
        if (key == "--players")
            size.players = value.toInt();
        else if (key == "--answers-per-player")
            size.answersPerPlayer = value.toInt();
        else if (key == "--emails-per-language")
            size.emailsPerLanguage = value.toInt();
        else if (key == "--repeat")
            times = std::max(1, value.toInt());
        else if (key == "--game")
            game = value;
        else if (key == "--bare")
            bare = value;
        else if (key == "--cache")
            cacheRoot = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(key));
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const Home home { cacheRoot + u'/' + size.name() };
    home.use();
    QStandardPaths::setTestModeEnabled(false);
    if (!QFile::exists(home.root + QStringLiteral("/complete"))) {
        std::fprintf(stderr, "Making the store of %s (kept in %s)\n", qPrintable(size.name()), qPrintable(home.root));
        QDir(home.root).removeRecursively();
        generate(home, size);
        QFile mark(home.root + QStringLiteral("/complete"));
        mark.open(QIODevice::WriteOnly);
    }
    localstore::load();

    std::printf("Store: %d players, %d answers, %d e-mails of our own, %s MiB; %d runs each, medians\n", size.players,
        size.players * size.answersPerPlayer, size.emailsPerLanguage * int(languages.size()),
        qPrintable(num(double(QFileInfo(home.store()).size()) / 1048576.0, 0)), times);

    // The game and its floor, as child processes.
    const Figures floor = repeat(times, bare, {});
    const Figures dashboard = repeat(times, game, { "--quit-on-page", "dashboardPage" });
    const Figures ranking = repeat(times, game, { "--quit-on-page", "rankingPage", "--open", "/hight-score" });
    std::printf("\nStart to first frame (child processes)\n");
    print("bare window: wall", floor.wallMs, "ms");
    print("bare window: CPU", floor.cpuMs, "ms");
    print("bare window: peak memory", floor.peakMiB, "MiB");
    print("signed-in dashboard: wall", dashboard.wallMs, "ms", floor.wallMs, "bare window");
    print("signed-in dashboard: CPU", dashboard.cpuMs, "ms", floor.cpuMs, "bare window");
    print("signed-in dashboard: peak memory", dashboard.peakMiB, "MiB", floor.peakMiB, "bare window");
    print("ranking page: wall from start", ranking.wallMs, "ms", floor.wallMs, "bare window");
    print("ranking page: from opening it to its frame", ranking.openedMs, "ms");
    // The page fades in over its transition; this one is the page's own work.
    print("ranking page: from opening it to its first frame with rows", ranking.drawnMs, "ms");
    print("ranking page: peak memory", ranking.peakMiB, "MiB", floor.peakMiB, "bare window");
    if (floor.failures + dashboard.failures + ranking.failures)
        std::printf("  (runs that failed and were left out: %d bare, %d dashboard, %d ranking)\n", floor.failures,
            dashboard.failures, ranking.failures);

    // The players' data on the interface thread, the way sign-in loaded it and the way the
    // leaderboard loads it, on the same store.
    FirebaseDB &db = FirebaseDB::instance();
    db.init(Backend::embedded(EmbeddedStoreLocation { home.store(), bundledCatalogueFolder() }));
    NoticeQueue notices;
    const QString viewerUid = localstore::value(QStringLiteral("signedInUid")).toString();
    UserController users(db, notices);
    db.setCurrentUserSource([&users] { return users.currentUser(); });
    users.bindUserStream(viewerUid);
    timeUntil([] {}, [&] { return users.currentUser().has_value(); });

    const QByteArray viewerKey = viewerUid.toUtf8();
    std::vector<double> rawAll, rawBoard, oldList, oldListCpu, oldBoard, newBoard, newBoardCpu, oldUpdate, oldUpdateCpu,
        newUpdate, newUpdateCpu;
    for (int i = 0; i < times; ++i) {
        rawAll.push_back(rawRead(home.store(), "SELECT id, version, body FROM documents WHERE user_listed"));
        rawBoard.push_back(rawRead(home.store(),
            "SELECT id, version, body FROM documents WHERE user_listed AND "
            "json_type(body, '$.communitySharing') = 'true' ORDER BY user_level DESC, user_score DESC, key DESC "
            "LIMIT 51"));

        // Before: the whole list at sign-in, the board a filter over it.
        {
            UserController list(db, notices);
            const Timed loaded = timeUntil([&] { list.bindUsersStream(); }, [&] { return !list.allUsers().empty(); });
            oldList.push_back(loaded.wallMs);
            oldListCpu.push_back(loaded.cpuMs);
            RankingModel board;
            QElapsedTimer t;
            t.start();
            board.setSource(list.allUsersModel());
            board.setViewerUid(viewerUid);
            board.setBoard(RankingModel::CommunityBoard);
            oldBoard.push_back(loaded.wallMs + double(t.nsecsElapsed()) / 1e6);

            const Timed update = timeUntil(
                [&] {
                    db.submitAnAnswer(answer(viewerUid, 1000 + i));
                    users.updateUserScore(90.0, QDateTime::currentDateTime());
                },
                deliveriesRun());
            oldUpdate.push_back(update.wallMs);
            oldUpdateCpu.push_back(update.cpuMs);
        }

        // Now: the board's first rows in SQL, opened with the page.
        {
            LeaderboardModel board;
            const Timed opened = timeUntil(
                [&] {
                    board.setSource(&users);
                    board.setViewerUid(viewerUid);
                    board.setBoard(LeaderboardModel::CommunityBoard);
                },
                [&] { return board.count() > 0 && board.viewerRank() > 0; });
            newBoard.push_back(opened.wallMs);
            newBoardCpu.push_back(opened.cpuMs);
            const Timed update = timeUntil(
                [&] {
                    db.submitAnAnswer(answer(viewerUid, 2000 + i));
                    users.updateUserScore(i % 2 ? 10.0 : 100.0, QDateTime::currentDateTime());
                },
                deliveriesRun());
            newUpdate.push_back(update.wallMs);
            newUpdateCpu.push_back(update.cpuMs);
        }
    }
    const double rawAllMs = median(rawAll);
    const double rawBoardMs = median(rawBoard);
    std::printf("\nThe players' data on the interface thread (in this process)\n");
    print("raw SQLite: every listed player's row", rawAllMs, "ms");
    print("raw SQLite: the community board's first 51 rows", rawBoardMs, "ms");
    print("before: the users list at sign-in (wall)", median(oldList), "ms", rawAllMs, "raw, all rows");
    print("before: the users list at sign-in (CPU)", median(oldListCpu), "ms", rawAllMs, "raw, all rows");
    print("before: the ranking page's rows (list + board filter)", median(oldBoard), "ms", rawBoardMs, "raw board");
    print("now: at sign-in", 0, "ms");
    print("now: the ranking page's rows (wall)", median(newBoard), "ms", rawBoardMs, "raw board");
    print("now: the ranking page's rows (CPU)", median(newBoardCpu), "ms", rawBoardMs, "raw board");
    print("before: one answer's update, users list bound (wall)", median(oldUpdate), "ms");
    print("before: one answer's update, users list bound (CPU)", median(oldUpdateCpu), "ms");
    print("now: one answer's update, ranking page open (wall)", median(newUpdate), "ms");
    print("now: one answer's update, ranking page open (CPU)", median(newUpdateCpu), "ms");
    std::printf("\nGoals: dashboard <= 1.5 s and <= 1.5x the bare window's memory; an answer's update < 16 ms on\n"
                "the interface thread; the ranking page <= 300 ms, its memory independent of the players.\n");
    db.reset();
    return 0;
}
