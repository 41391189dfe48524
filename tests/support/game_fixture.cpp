/*
 * Builds a game without its interface for tests, on an embedded SQLite store in a temporary
 * folder. The constructor clears what earlier fixtures left behind (the local store file, the
 * service registry, the FirebaseDB singleton), fills the new store through putSmallCatalogue, and
 * only then hands it to registerGameServices. Players are written straight into the store, and
 * signInAs spins the event loop through waitFor until the user controller holds one. The
 * destructor clears the registry and singleton again so the next fixture starts empty.
 */
#include "game_fixture.h"

#include "controllers/language_controller.h"
#include "controllers/user_controller.h"
#include "core/app_paths.h"
#include "core/local_store.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "startup/game_services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace hw::test {
namespace {

// One catalogue e-mail: a phishing one cites zones, reasons and a type whose ids putSmallCatalogue
// also writes, and a legitimate one gets empty lists. order becomes the two-digit seconds of
// lastUpdated, so order 3 gives seconds "03" and later e-mails sort later.
DocMap email(const QString &id, const QString &language, bool phishing, int order)
{
    DocList zones, reasons, types;
    if (phishing) {
        zones = { DocValue("Subject"), DocValue("Body"), DocValue("Other") };
        reasons = { DocValue("reason-urgent-subject"), DocValue("reason-weird-link") };
        types = { DocValue("type-delivery-scams") };
    }
    return DocMap {
        { "emailId", id },
        { "language", language },
        { "isVerified", true },
        { "lastUpdated", QStringLiteral("2026-01-01T00:00:%1.000Z").arg(order, 2, 10, QLatin1Char('0')) },
        { "date", "Tue, 4 Nov 2025 09:12" },
        { "subject", QStringLiteral("Message %1 for Alex Morgan").arg(id) },
        { "from",
            DocList { DocMap { { "name", "Northwind Parcel" }, { "email", "noreply@northwind-parcel.example" } } } },
        { "to", DocList { DocMap { { "name", "Alex Morgan" }, { "email", "alex.morgan@example.com" } } } },
        { "cc", DocList {} },
        { "text", "Dear Alex Morgan, your parcel is waiting." },
        { "problemZones", DocValue(zones) },
        { "reasons", DocValue(reasons) },
        { "phishingTypes", DocValue(types) },
    };
}

} // namespace

// The condition is checked before each round, so one already true returns at once even with a zero
// timeout; otherwise events run for up to 20 ms, then a 1 ms sleep, and false comes back once the
// deadline has passed.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

// English e-mails alternate by parity: odd i is phishing, so en-001 is phishing and en-002
// legitimate, and ids pad to three digits (i = 7 gives en-007). Of the two French e-mails only
// fr-001 is phishing.
void putSmallCatalogue(const PutDocument &put, int englishEmails)
{
    put("phishingTypes", "type-delivery-scams",
        DocMap { { "phishingTypeId", "type-delivery-scams" }, { "name", "Delivery Scams" },
            { "description", "A parcel that needs a fee." }, { "references", DocList {} } });
    put("phishingTypes", "type-banking-scams",
        DocMap { { "phishingTypeId", "type-banking-scams" }, { "name", "Banking Scams" },
            { "description", "A bank that needs your code." }, { "references", DocList {} } });
    put("phishingReasons", "reason-urgent-subject",
        DocMap { { "phishingReasonId", "reason-urgent-subject" }, { "name", "Urgency/Deadline subject" },
            { "scope", "Subject" } });
    put("phishingReasons", "reason-weird-link",
        DocMap { { "phishingReasonId", "reason-weird-link" }, { "name", "One or more links point to a weird URL" },
            { "scope", "Body" } });
    put("phishingReasons", "reason-empty-body",
        DocMap { { "phishingReasonId", "reason-empty-body" }, { "name", "Empty Body" }, { "scope", "Body" } });
    for (int i = 1; i <= englishEmails; ++i)
        put("emails", QStringLiteral("en-%1").arg(i, 3, 10, QLatin1Char('0')),
            email(QStringLiteral("en-%1").arg(i, 3, 10, QLatin1Char('0')), "en", i % 2 == 1, i));
    for (int i = 1; i <= 2; ++i)
        put("emails", QStringLiteral("fr-%1").arg(i, 3, 10, QLatin1Char('0')),
            email(QStringLiteral("fr-%1").arg(i, 3, 10, QLatin1Char('0')), "fr", i == 1, i));
}

// Five passes rather than one, so deliveries queued while earlier ones are handled still get
// rounds to arrive.
void GameFixture::settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

GameFixture::GameFixture(int englishEmails)
{
    // Test mode goes on before anything resolves a standard location, and the old local store file
    // is removed so an earlier test's state does not leak in.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(localstore::path());
    ServiceRegistry::instance().closeAll();
    FirebaseDB::instance().reset();

    auto store = std::make_unique<LocalFirestoreDB>(QDir(dir_.path()).filePath("store.sqlite"));
    // Taken before the move below, after which store no longer holds the pointer.
    store_ = store.get();
    putSmallCatalogue([this](const QString &collection, const QString &key,
                          const DocMap &fields) { store_->put(collection, key, fields); },
        englishEmails);

    registerGameServices(Backend::embedded(std::move(store)));
    // A started game has a language: the device's, or English on a first start.
    service<LanguageController>().updateLanguage(QStringLiteral("en"));
}

GameFixture::~GameFixture()
{
    ServiceRegistry::instance().closeAll();
    FirebaseDB::instance().reset();
}

UserModel GameFixture::addPlayer(const QString &uid, const QString &language, qint64 level)
{
    UserModel u;
    u.uid = uid;
    u.email = uid + QStringLiteral("@example.com");
    u.name = QStringLiteral("Player ") + uid;
    u.organisation = QStringLiteral("Fernwood Analytics");
    u.language = language;
    u.level = level;
    store_->put("users", uid, u.toMap());
    return u;
}

void GameFixture::signInAs(const QString &uid)
{
    auto &users = service<UserController>();
    users.bindUserStream(uid);
    // The result of waitFor is ignored: if the document never arrives, this returns after the
    // default five seconds anyway.
    waitFor([&] { return users.currentUser() && users.currentUser()->uid == uid; });
}

} // namespace hw::test
