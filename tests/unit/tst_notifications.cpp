// Reminder times, the reminder service and the in-process facility that stands in for the
// system's notifications.
#include "controllers/language_controller.h"
#include "core/debug_log.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "i18n/catalogue_translator.h"
#include "i18n/localization.h"
#include "notifications/in_process_notification_facility.h"
#include "notifications/notification_service.h"
#include "notifications/reminder_kinds.h"
#include "notifications/reminder_schedule.h"
#include "services/navigation.h"
#include "startup/startup.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <type_traits>

using namespace hw;

namespace {

// A zone with daylight-saving time: in 2025 its clocks go forward on 30 March and back on
// 26 October.
const QTimeZone paris("Europe/Paris");

// Builds a wall-clock time in Paris; the seconds default to 0.
QDateTime inParis(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), paris);
}

ReminderSchedule scheduleFor(const QString &frequencyValue)
{
    // The result of reminderKindFor is dereferenced directly; every value this file passes to it
    // has a kind, "frequency.3days" included.
    return ReminderSchedule(reminderKindFor(frequencyValue)->rule, paris);
}

// Stands in for the system: holds what is scheduled and lets a test tap or deliver.
class RecordingFacility : public NotificationFacility {
public:
    // Records each overridden call in order, so tests can check their sequence.
    QStringList calls;
    std::vector<NotificationRequest> scheduled;
    // The handlers the service registers are kept so that a test can play a tap or a foreground
    // delivery.
    TapHandler tap;
    DeliveryHandler deliver;

    bool initialise(TapHandler onTap, DeliveryHandler onForegroundDelivery) override
    {
        calls << "initialise";
        tap = std::move(onTap);
        deliver = std::move(onForegroundDelivery);
        return true;
    }
    void requestPermission() override { calls << "requestPermission"; }
    void cancelAll() override
    {
        calls << "cancelAll";
        scheduled.clear();
    }
    bool schedule(const NotificationRequest &request) override
    {
        calls << "schedule";
        // A request with the same id replaces the earlier one, so scheduled holds at most one
        // request per id.
        std::erase_if(scheduled, [&](const NotificationRequest &r) { return r.id == request.id; });
        scheduled.push_back(request);
        return true;
    }
};

// The service on a clock the test sets, with the facility of the test's choice.
template<typename Facility> struct Reminders {
    // The clock lambda reads this member on every call, so assigning it moves time for both the
    // service and the facility.
    QDateTime now;
    Facility *facility = nullptr;
    NotificationService service;

    explicit Reminders(QDateTime start)
        : now(std::move(start))
    {
        // The lambda captures this, so it always reads this object's now.
        const auto clock = [this] { return now; };
        std::unique_ptr<Facility> made;
        // Short waits between looks at the clock, so that moving the clock shows at once.
        if constexpr (std::is_same_v<Facility, InProcessNotificationFacility>)
            made = std::make_unique<Facility>(clock, std::chrono::milliseconds(20));
        else
            made = std::make_unique<Facility>();
        // The raw pointer is taken before ownership passes to the service and stays valid while
        // the service lives.
        facility = made.get();
        service.init(std::move(made), paris, clock);
    }
};

QString messageIn(const QString &language, const QString &missionKey)
{
    const LanguageTable *table = Localization::instance().table(language);
    // The reminder body is the generic message, a space, then the mission text; the table for
    // language must exist.
    return table->texts.value("notification.message") + u' ' + table->texts.value(missionKey);
}

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode sends the standard paths to test-only locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(paris.isValid(), "the time-zone database (tzdata) is needed for Europe/Paris");
    }

    void init()
    {
        auto &registry = ServiceRegistry::instance();
        registry.registerEager(std::make_unique<Navigation>());
        // Each test starts with a fresh registry and English.
        registry.registerEager(std::make_unique<LanguageController>()).updateLanguage("en");
    }

    void cleanup()
    {
        // Closing the services and resetting the database singleton keeps state from leaking into
        // the next test.
        ServiceRegistry::instance().closeAll();
        FirebaseDB::instance().reset();
    }

    void firstReminder_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");

        QTest::newRow("daily at 19:59: today")
            << "frequency.daily" << inParis(2025, 3, 12, 19, 59) << inParis(2025, 3, 12, 20, 0);
        // Exactly 20:00:00 counts as due now, while one second later the next reminder is
        // tomorrow's.
        QTest::newRow("daily at 20:00:00: now")
            << "frequency.daily" << inParis(2025, 3, 12, 20, 0) << inParis(2025, 3, 12, 20, 0);
        QTest::newRow("daily at 20:00:01: tomorrow")
            << "frequency.daily" << inParis(2025, 3, 12, 20, 0, 1) << inParis(2025, 3, 13, 20, 0);
        // The night of 29–30 March is an hour short, but the reminder stays at 20:00 local time.
        QTest::newRow("daily, clocks forward tonight")
            << "frequency.daily" << inParis(2025, 3, 29, 20, 30) << inParis(2025, 3, 30, 20, 0);
        QTest::newRow("daily, clocks back tonight")
            << "frequency.daily" << inParis(2025, 10, 25, 20, 30) << inParis(2025, 10, 26, 20, 0);
        QTest::newRow("weekly on a Monday at 19:00: that Monday")
            << "frequency.weekly" << inParis(2025, 3, 10, 19, 0) << inParis(2025, 3, 10, 20, 0);
        QTest::newRow("weekly on a Monday at 21:00: the next")
            << "frequency.weekly" << inParis(2025, 3, 10, 21, 0) << inParis(2025, 3, 17, 20, 0);
        QTest::newRow("weekly on a Tuesday")
            << "frequency.weekly" << inParis(2025, 3, 11, 9, 0) << inParis(2025, 3, 17, 20, 0);
        QTest::newRow("weekly, clocks forward before Monday")
            << "frequency.weekly" << inParis(2025, 3, 25, 9, 0) << inParis(2025, 3, 31, 20, 0);
        // 12 March 2025 is a Wednesday, so this month's first Monday (the 3rd) is past; April's
        // first Monday is the 7th.
        QTest::newRow("monthly on Wednesday the 12th: first Monday of next month")
            << "frequency.monthly" << inParis(2025, 3, 12, 10, 0) << inParis(2025, 4, 7, 20, 0);
        QTest::newRow("monthly, this month's first Monday ahead")
            << "frequency.monthly" << inParis(2025, 6, 1, 12, 0) << inParis(2025, 6, 2, 20, 0);
        // 1 September is itself the first Monday, but 20:30 is past 20:00, so the next is 6
        // October.
        QTest::newRow("monthly on its first Monday after 20:00")
            << "frequency.monthly" << inParis(2025, 9, 1, 20, 30) << inParis(2025, 10, 6, 20, 0);
        QTest::newRow("monthly into a new year")
            << "frequency.monthly" << inParis(2025, 12, 10, 9, 0) << inParis(2026, 1, 5, 20, 0);
        // An absolute minute, even across the hour the clocks skip.
        QTest::newRow("any other value: a minute later")
            << "frequency.3days" << inParis(2025, 3, 30, 1, 59, 30) << inParis(2025, 3, 30, 3, 0, 30);
    }

    void firstReminder()
    {
        QFETCH(QString, frequency);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        // The clock may tell the time in any zone; the reminder follows the wall clock of its own.
        QCOMPARE(scheduleFor(frequency).first(now.toUTC()), expected);
    }

    void repetition_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QDateTime>("occurrence");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expected");

        // nextAfter returns the first occurrence after occurrence that is not before now; in these
        // first rows now equals occurrence.
        QTest::newRow("monthly: first Monday of the next month")
            << "frequency.monthly" << inParis(2025, 3, 3, 20, 0) << inParis(2025, 3, 3, 20, 0)
            << inParis(2025, 4, 7, 20, 0);
        QTest::newRow("monthly: into a new year") << "frequency.monthly" << inParis(2025, 12, 1, 20, 0)
                                                  << inParis(2025, 12, 1, 20, 0) << inParis(2026, 1, 5, 20, 0);
        QTest::newRow("every minute") << "frequency.3days" << inParis(2025, 3, 12, 10, 1, 30)
                                      << inParis(2025, 3, 12, 10, 1, 30) << inParis(2025, 3, 12, 10, 2, 30);
        // After the device slept through some: the next one still to come, none in the past.
        QTest::newRow("daily, days missed") << "frequency.daily" << inParis(2025, 3, 10, 20, 0)
                                            << inParis(2025, 3, 14, 9, 0) << inParis(2025, 3, 14, 20, 0);
        // It is 20:30 on 5 May, May's first Monday, so that day's reminder is past and the next is
        // 2 June.
        QTest::newRow("monthly, months missed") << "frequency.monthly" << inParis(2025, 1, 6, 20, 0)
                                                << inParis(2025, 5, 5, 20, 30) << inParis(2025, 6, 2, 20, 0);
        // Ten minutes after 10:00:15, the next one is 10:06:15, not 10:05:30: the second of the
        // first reminder is kept.
        QTest::newRow("every minute, minutes missed keep their second")
            << "frequency.3days" << inParis(2025, 3, 12, 10, 0, 15) << inParis(2025, 3, 12, 10, 5, 30)
            << inParis(2025, 3, 12, 10, 6, 15);
    }

    void repetition()
    {
        QFETCH(QString, frequency);
        QFETCH(QDateTime, occurrence);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expected);
        QCOMPARE(scheduleFor(frequency).nextAfter(occurrence, now), expected);
    }

    void calendarRemindersKeepTheirTimeAllYear_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("count");
        QTest::newRow("daily") << "frequency.daily" << 365;
        QTest::newRow("weekly") << "frequency.weekly" << 52;
        QTest::newRow("monthly") << "frequency.monthly" << 12;
    }

    // Both changes of the clocks lie within the year walked.
    void calendarRemindersKeepTheirTimeAllYear()
    {
        QFETCH(QString, frequency);
        QFETCH(int, count);
        const ReminderSchedule schedule = scheduleFor(frequency);
        // Starting on 1 January 2025, the first occurrence is the 1st for daily and Monday the 6th
        // for weekly and monthly.
        QDateTime at = schedule.first(inParis(2025, 1, 1, 0, 0));
        QDate previous;
        for (int i = 0; i < count; ++i) {
            const QDateTime local = at.toTimeZone(paris);
            QCOMPARE(local.time(), QTime(20, 0));
            if (frequency != u"frequency.daily")
                QCOMPARE(local.date().dayOfWeek(), int(Qt::Monday));
            if (frequency == u"frequency.monthly") {
                QVERIFY2(local.date().day() <= 7, qPrintable(local.toString(Qt::ISODate)));
                // On the first pass previous is an invalid date, whose month 0 never equals a real
                // month.
                QVERIFY(local.date().month() != previous.month());
            } else if (previous.isValid()) {
                QCOMPARE(previous.daysTo(local.date()), frequency == u"frequency.daily" ? 1 : 7);
            }
            previous = local.date();
            // The single-argument form gives the occurrence right after at.
            at = schedule.nextAfter(at);
        }
        // The counts end on 31 December for daily, 29 December for weekly (6 January + 51 weeks)
        // and 1 December for monthly, all inside 2025.
        QCOMPARE(previous.year(), 2025);
    }

    void scheduledRequest_data()
    {
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QStringList>("channel");
        QTest::addColumn<QString>("missionKey");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDateTime>("firstTime");

        using Kind = ReminderRule::Kind;
        // Scheduled on Wednesday 12 March 2025 at 10:00.
        QTest::newRow("daily") << "frequency.daily"
                               << "Daily"
                               << QStringList { "daily notification channel id", "daily notification channel name",
                                      "daily notification description" }
                               << "frequency.daily.mission" << int(Kind::Daily) << inParis(2025, 3, 12, 20, 0);
        // First Monday after Wednesday 12 March is the 17th.
        QTest::newRow("weekly") << "frequency.weekly"
                                << "Weekly"
                                << QStringList { "weekly notification channel id", "weekly notification channel name",
                                       "weekly notificationdescription" }
                                << "frequency.weekly.mission" << int(Kind::Weekly) << inParis(2025, 3, 17, 20, 0);
        QTest::newRow("monthly") << "frequency.monthly"
                                 << "Monthly"
                                 << QStringList { "monthly notification channel id",
                                        "monthly notification channel name", "monthly notificationdescription" }
                                 << "frequency.monthly.mission" << int(Kind::MonthlyFirstWeekday)
                                 << inParis(2025, 4, 7, 20, 0);
        // A value without a named schedule is logged verbatim and repeats every minute, first at
        // 10:01, one minute after the clock.
        QTest::newRow("a value of its own: logged as it is")
            << "frequency.3days"
            << "frequency.3days"
            << QStringList { "repeating channel id", "repeating channel name", "repeating description" }
            << "frequency.minute.mission" << int(Kind::EveryMinute) << inParis(2025, 3, 12, 10, 1);
    }

    void scheduledRequest()
    {
        QFETCH(QString, frequency);
        QFETCH(QString, logLine);
        QFETCH(QStringList, channel);
        QFETCH(QString, missionKey);
        QFETCH(int, kind);
        QFETCH(QDateTime, firstTime);

        // The clock stands at Wednesday 12 March 2025, 10:00.
        Reminders<RecordingFacility> reminders(inParis(2025, 3, 12, 10, 0));
        LogCapture log;
        reminders.service.setupNotification(frequency);

        QCOMPARE(log.lines("notifications"), QStringList { logLine });
        // The facility is initialised when the service is built; cancelAll comes before schedule,
        // so any earlier reminder is gone first.
        QCOMPARE(reminders.facility->calls, (QStringList { "initialise", "cancelAll", "schedule" }));
        QCOMPARE(reminders.facility->scheduled.size(), size_t(1));
        const NotificationRequest &r = reminders.facility->scheduled.front();
        QCOMPARE(r.id, 0);
        QCOMPARE(r.title, QStringLiteral("Hookwarden"));
        QCOMPARE(r.body, messageIn("en", missionKey));
        QCOMPARE(r.firstTime, firstTime);
        QCOMPARE(int(r.repeat.kind), kind);
        if (r.repeat.kind != ReminderRule::Kind::EveryMinute)
            QCOMPARE(r.repeat.time, QTime(20, 0));
        if (r.repeat.kind != ReminderRule::Kind::Daily && r.repeat.kind != ReminderRule::Kind::EveryMinute)
            QCOMPARE(r.repeat.weekday, Qt::Monday);
        QVERIFY(r.zone == paris);
        QCOMPARE((QStringList { r.channel.id, r.channel.name, r.channel.description }), channel);
        QVERIFY(r.allowWhileIdle);
        // The payload must be an empty string, not a null one.
        QVERIFY(!r.payload.isNull() && r.payload.isEmpty());
    }

    void neverLeavesNoReminder()
    {
        Reminders<RecordingFacility> reminders(inParis(2025, 3, 12, 10, 0));
        LogCapture log;
        reminders.service.setupNotification("frequency.daily");
        reminders.service.setupNotification("frequency.weekly");
        // The weekly schedule replaced the daily one.
        QCOMPARE(reminders.facility->scheduled.size(), size_t(1)); // one schedule at a time
        reminders.service.setupNotification("frequency.never");
        // "frequency.never" only cancels: nothing is scheduled and nothing is logged.
        QVERIFY(reminders.facility->scheduled.empty());
        QCOMPARE(reminders.facility->calls.last(), QStringLiteral("cancelAll"));
        QCOMPARE(log.lines("notifications"), (QStringList { "Daily", "Weekly" }));
    }

    void reminderKeepsTheLanguageItWasScheduledIn()
    {
        auto &language = service<LanguageController>();
        // French is set before the reminder is scheduled.
        language.updateLanguage("fr");
        // Due at once, delivered only after the switch below.
        Reminders<InProcessNotificationFacility> reminders(inParis(2025, 3, 12, 20, 0));
        reminders.service.initState();
        QSignalSpy received(&reminders.service, &NotificationService::reminderReceived);
        reminders.service.setupNotification("frequency.daily");
        language.updateLanguage("en");
        // This shows that the switch to English has reached hw::tr.
        QCOMPARE(hw::tr("notification.message") + " " + hw::tr("frequency.daily.mission"),
            messageIn("en", "frequency.daily.mission"));

        QVERIFY(received.wait(2000));
        // The body, argument 1, is still French, so the text was fixed when the reminder was
        // scheduled.
        QCOMPARE(received.at(0).at(1).toString(), messageIn("fr", "frequency.daily.mission"));
        // Without this check, equal texts in both languages would let the test pass trivially.
        QVERIFY(messageIn("fr", "frequency.daily.mission") != messageIn("en", "frequency.daily.mission"));
    }

    void tapOpensTheMailbox()
    {
        Reminders<RecordingFacility> reminders(inParis(2025, 3, 12, 10, 0));
        reminders.service.setNavigation(&service<Navigation>());
        QSignalSpy pushed(&service<Navigation>(), &Navigation::pushRequested);
        LogCapture log;

        // The tap that starts the game comes before the root listens; it opens the mailbox
        // as soon as the root does.
        reminders.facility->tap(QString(""));
        QCOMPARE(pushed.count(), 0);
        reminders.service.initState();
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toString(), QStringLiteral("/emails"));

        reminders.facility->tap(std::nullopt);
        QCOMPARE(pushed.count(), 2);
        reminders.service.initState(); // listening twice would open the mailbox twice
        QCOMPARE(pushed.count(), 2);
        // Only the first tap, which has an empty payload, writes a payload line; the tap without a
        // payload writes none.
        QCOMPARE(log.lines("notifications"), QStringList { "notification payload: " });
        QVERIFY(reminders.facility->calls.contains("requestPermission"));
    }

    void foregroundReminderReachesTheRoot()
    {
        Reminders<RecordingFacility> reminders(inParis(2025, 3, 12, 10, 0));
        QSignalSpy received(&reminders.service, &NotificationService::reminderReceived);
        // A delivery before initState is kept as the latest but not emitted.
        reminders.facility->deliver(QString("Hookwarden"), QString("first"));
        QCOMPARE(received.count(), 0);
        QCOMPARE(reminders.service.latestReceived()->body, QString("first"));

        reminders.service.initState();
        reminders.facility->deliver(std::nullopt, QString("second"));
        // initState emits the held reminder, then the second one arrives, which makes two signals;
        // a missing title becomes "".
        QCOMPARE(received.count(), 2);
        QCOMPARE(received.at(0), (QVariantList { "Hookwarden", "first" }));
        QCOMPARE(received.at(1), (QVariantList { "", "second" }));
    }

    void inProcessReminderFiresAndComesBack()
    {
        const QDateTime due = inParis(2025, 3, 29, 20, 0);
        // The clock starts 50 ms before the reminder is due.
        Reminders<InProcessNotificationFacility> reminders(due.addMSecs(-50));
        reminders.service.initState();
        QSignalSpy received(&reminders.service, &NotificationService::reminderReceived);
        reminders.service.setupNotification("frequency.daily");
        QCOMPARE(reminders.facility->nextDue(), due);

        // The timer has run out but the clock says it is not yet time.
        QTest::qWait(200);
        // The 20 ms timer fires several times in 200 ms, but the fixed clock keeps the reminder
        // undue.
        QCOMPARE(received.count(), 0);

        // Moving the clock to the due time lets the next poll deliver it.
        reminders.now = due;
        QVERIFY(received.wait(2000));
        QCOMPARE(received.at(0), (QVariantList { "Hookwarden", messageIn("en", "frequency.daily.mission") }));
        // Tomorrow the clocks go forward; the reminder stays at 20:00.
        QCOMPARE(reminders.facility->nextDue(), inParis(2025, 3, 30, 20, 0));
        // The next reminder is a day away, so no second delivery comes in 50 ms.
        QTest::qWait(50);
        QCOMPARE(received.count(), 1);

        reminders.service.setupNotification("frequency.never");
        // With nothing scheduled, nextDue is an invalid QDateTime.
        QVERIFY(!reminders.facility->nextDue().isValid());
    }

    // Nearly four weeks ahead: further than one timer can count in milliseconds.
    void inProcessMonthlyReminderWaitsItsTime()
    {
        // From 12 March 10:00 to 7 April 20:00 is about 26.4 days, more than the roughly 24.8 days
        // that a signed 32-bit count of milliseconds can hold.
        Reminders<InProcessNotificationFacility> reminders(inParis(2025, 3, 12, 10, 0));
        reminders.service.initState();
        QSignalSpy received(&reminders.service, &NotificationService::reminderReceived);
        reminders.service.setupNotification("frequency.monthly");
        QTest::qWait(100);
        QCOMPARE(received.count(), 0);

        reminders.now = inParis(2025, 4, 7, 20, 0);
        QVERIFY(received.wait(2000));
        // May's first Monday is the 5th.
        QCOMPARE(reminders.facility->nextDue(), inParis(2025, 5, 5, 20, 0));
    }

    void startUpOffersRemindersOnPhonesOnly_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("available");
        QTest::newRow("phone") << int(PlatformProfile::Phone) << true;
        QTest::newRow("desktop") << int(PlatformProfile::Desktop) << false;
    }

    void startUpOffersRemindersOnPhonesOnly()
    {
        QFETCH(int, profile);
        QFETCH(bool, available);
        // The registry is emptied first because start-up registers its own services.
        ServiceRegistry::instance().closeAll(); // start-up fills the registry itself

        StartupServices services;
        Startup startup({ PlatformProfile(profile), {} }, services);
        // run takes a callback, here an empty one, and must succeed.
        QVERIFY(startup.run([] {}));
        auto &reminders = service<NotificationService>();
        QCOMPARE(reminders.isAvailable(), available);

        LogCapture log;
        reminders.setupNotification("frequency.daily");
        // On desktop the service exists but refuses and logs why; on a phone it schedules and logs
        // the frequency.
        QCOMPARE(log.lines("notifications"),
            QStringList { available ? "Daily" : "Reminders are not available on this device" });
    }
};

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
