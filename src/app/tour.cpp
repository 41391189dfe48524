/*
 * Drives the app through a fixed list of steps and saves a picture of the window after each named
 * one. buildSteps fills steps_ once, in order: set-up actions (signing up, adding rival players,
 * answering e-mails, changing the level) alternate with screens to capture, and
 * addLongLanguageSteps appends the same screens again for each long-text language. runStep runs a
 * step's action and waits its settleMs on the event loop. An unnamed step then moves straight on,
 * while a named one goes to capture, which shoots the light and the dark theme and only then calls
 * runStep for the next index. Failed page calls and failed saves are counted in failures_, which
 * decides the exit code sent with finished.
 */
#include "tour.h"

#include "controllers/answer_flow.h"
#include "controllers/answers_controller.h"
#include "controllers/auth_controller.h"
#include "controllers/emails_controller.h"
#include "controllers/language_controller.h"
#include "controllers/theme_controller.h"
#include "controllers/user_controller.h"
#include "core/debug_log.h"
#include "core/service_registry.h"
#include "data/firebase_db.h"
#include "services/navigation.h"
#include "services/notice_queue.h"

#include <QDateTime>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace hw {
namespace {

// Failed page calls, unsaved pictures and the final count are all reported through this logger
// under the "tour" tag.
const Log log(QStringLiteral("tour"));

// Looks up the Navigation service at each call and applies the given member, push or replaceAll,
// so the step actions carry only the member and the route.
void navigate(void (Navigation::*how)(const QString &), const QString &route)
{
    (service<Navigation>().*how)(route);
}

void updatePlayer(const QVariantMap &fields)
{
    // Hands a map of field names to values, such as the level or the two sharing flags, to the
    // user controller.
    service<UserController>().updateUser(fields);
}

// The ids of the first e-mails of the mailbox, answered ones first once the demo answered.
QStringList mailboxIds()
{
    // The ids follow the model's row order; the list is empty while the model has no rows, and
    // every caller checks for that.
    QStringList ids;
    RecordListModel &emails = *service<EmailsController>().model();
    for (int row = 0; row < emails.rowCount(); ++row)
        ids << emails.get(row).value(QStringLiteral("emailId")).toString();
    return ids;
}

// Other players of the boards: a few share with everybody, a few with the demo's
// organisation only.
void addRivals()
{
    // One row of the table below: level and score go straight into the created user, and the two
    // flags decide which boards show the rival.
    struct Rival {
        const char *name;
        const char *organisation;
        qint64 level;
        double score;
        bool community;
        bool organisationSharing;
    };
    const Rival rivals[] = {
        { "Priya Raman", "Fernwood Analytics", 3, 88.5, true, true },
        { "Tomás Okafor", "Harbourline Logistics", 2, 91.0, true, false },
        { "Lena Brückner", "Fernwood Analytics", 1, 72.25, false, true },
        { "Kenji Watanabe", "Aldercrest Clinic", 1, 40.0, true, false },
        { "Marta Silva", "Fernwood Analytics", 0, 55.0, true, true },
    };
    // The counter gives each rival a distinct uid, tour-rival-1 through tour-rival-5, and the
    // e-mail is derived from that uid, so no two rivals share one.
    int n = 0;
    for (const Rival &r : rivals) {
        UserModel u;
        u.uid = QStringLiteral("tour-rival-%1").arg(++n);
        u.email = u.uid + QStringLiteral("@example.com");
        u.name = QString::fromUtf8(r.name);
        u.organisation = QString::fromUtf8(r.organisation);
        u.level = r.level;
        u.score = r.score;
        u.communitySharing = r.community;
        u.organisationSharing = r.organisationSharing;
        // The store answers at once; nothing here waits on the network.
        (void)FirebaseDB::instance().createUser(u.uid, u);
    }
}

// Three answers at level 0 through the path the e-mail page takes, so each is scored as a
// player's would be: two right verdicts, then a wrong one.
void answerSomeEmails()
{
    auto &emails = service<EmailsController>();
    const QStringList ids = mailboxIds();
    // At most three e-mails are answered, fewer if the mailbox holds fewer.
    for (int i = 0; i < 3 && i < ids.size(); ++i) {
        const auto email = emails.getEmailById(ids.at(i));
        // Stops at the first id the controller does not find, and the later ids stay unanswered.
        if (!email)
            return;
        // For i = 0 and 1 the verdict passed equals isPhishing(); for i = 2 it is its negation.
        // The last argument grows 12, 17, 22.
        const bool right = i != 2;
        service<AnswerFlow>().submitFromEmailPage(ids.at(i), right == email->isPhishing(), 12 + 5 * i);
    }
}

// An answer at the player's level with every question left blank, so the result page has
// all its sections; returns the e-mail's id.
QString answerOneAtCurrentLevel()
{
    const auto user = service<UserController>().currentUser();
    const QStringList ids = mailboxIds();
    // Returns an empty id without answering when nobody is signed in or the mailbox is empty.
    if (!user || ids.isEmpty())
        return {};
    auto &answers = service<AnswersController>();
    answers.setPhishing(true);
    // Answers the last e-mail of the list at the player's current level, stamped with the current
    // time.
    answers.submitAnswer(ids.last(), user->uid, user->level, 40.0, 51, QDateTime::currentDateTime());
    return ids.last();
}

// The mailbox's first phishing e-mail with clues marked, for the pictures of "Show me".
QString clueEmailId()
{
    RecordListModel &emails = *service<EmailsController>().model();
    for (int row = 0; row < emails.rowCount(); ++row) {
        const QVariantMap email = emails.get(row);
        // An e-mail qualifies only with at least one problem zone and two or more clues.
        if (!email.value(QStringLiteral("problemZones")).toStringList().isEmpty()
            && email.value(QStringLiteral("clues")).toList().size() >= 2)
            return email.value(QStringLiteral("emailId")).toString();
    }
    // Falls back to the first e-mail. With an empty mailbox, value(0) gives an empty id, which the
    // callers treat as nothing to answer or show.
    return mailboxIds().value(0);
}

// An answer at the player's level that finds some of that e-mail's clues and misses the
// rest; the player's progress is left as it is.
void answerPartly()
{
    auto &answers = service<AnswersController>();
    const auto user = service<UserController>().currentUser();
    const QString id = clueEmailId();
    // Does nothing without a signed-in player or an e-mail id.
    if (!user || id.isEmpty())
        return;
    const QVariantMap email = service<EmailsController>().emailById(id).toMap();
    answers.setPhishing(true);
    // mid(0, n) only truncates: the first two zones and the first reason are chosen, fewer if the
    // e-mail has fewer. An e-mail with one zone gives one.
    answers.setSelectedZones(email.value(QStringLiteral("problemZones")).toStringList().mid(0, 2));
    answers.setSelectedReasons(email.value(QStringLiteral("reasons")).toStringList().mid(0, 1));
    // Clears any types chosen earlier, so this answer carries none.
    answers.setSelectedTypes({});
    answers.submitAnswer(id, user->uid, user->level, 45.0, 30, QDateTime::currentDateTime());
}

// The ranking page shows the organisation's board, or the community's.
void showBoard(bool organisation)
{
    auto &users = service<UserController>();
    // changeHightScoreFilter is used as a toggle, so it is called only when the board on show
    // differs from the one asked for. Calling it every time would flip a board that was already
    // right.
    if (users.showOrganisationBoard() != organisation)
        users.changeHightScoreFilter();
}

} // namespace

Tour::Tour(QQuickWindow &window, const QString &folder, QObject *parent)
    : QObject(parent)
    , window_(window)
    , folder_(folder)
{
    // Creates the output folder, with any missing parents, before the first picture; an existing
    // folder is kept as it is.
    folder_.mkpath(QStringLiteral("."));
}

void Tour::start()
{
    buildSteps();
    // The first step runs 1.5 s later on the event loop, not inside start, so the window can show
    // its first page before anything is driven.
    QTimer::singleShot(1500, this, [this] { runStep(0); });
}

QQuickItem *Tour::currentPage() const
{
    // Searches the window's QML tree for the item named appRoot; without it there is no page to
    // call.
    auto *root = window_.findChild<QQuickItem *>(QStringLiteral("appRoot"));
    if (!root)
        return nullptr;
    // The page is whatever the root's currentPage property holds at this moment, so it follows the
    // last navigation.
    auto *page = qvariant_cast<QQuickItem *>(root->property("currentPage"));
    // The root's switch is a loader; its page is what it loaded.
    if (page && page->objectName() == QLatin1String("rootSwitch"))
        page = qvariant_cast<QQuickItem *>(page->property("item"));
    return page;
}

void Tour::callOnPage(const char *function, const QVariantList &arguments)
{
    QQuickItem *page = currentPage();
    bool called = false;
    if (page) {
        // invokeMethod needs the number of arguments at compile time, so each supported count has
        // its own call. Every argument goes as a QVariant, as QML functions with untyped
        // parameters expect.
        switch (arguments.size()) {
        case 0:
            called = QMetaObject::invokeMethod(page, function);
            break;
        case 1:
            called = QMetaObject::invokeMethod(page, function, Q_ARG(QVariant, arguments[0]));
            break;
        case 2:
            called = QMetaObject::invokeMethod(
                page, function, Q_ARG(QVariant, arguments[0]), Q_ARG(QVariant, arguments[1]));
            break;
        // Three, or more than four, arguments are never passed, so such a call simply counts as
        // failed.
        default:
            // A page's function is found by its number of arguments: pass them all.
            called = arguments.size() == 4
                && QMetaObject::invokeMethod(page, function, Q_ARG(QVariant, arguments[0]),
                    Q_ARG(QVariant, arguments[1]), Q_ARG(QVariant, arguments[2]), Q_ARG(QVariant, arguments[3]));
            break;
        }
    }
    // A missing page or function counts as a failure, which makes the exit code 1, but the walk
    // still goes on to the next step.
    if (!called) {
        log(QStringLiteral("The page on screen (%1) has no function %2")
                .arg(page ? page->objectName() : QStringLiteral("none"), QLatin1String(function)));
        ++failures_;
    }
}

void Tour::buildSteps()
{
    // Each helper returns a fresh action that captures its argument by value, so the route or
    // level is fixed when the list is built.
    const auto push = [](const QString &route) { return [route] { navigate(&Navigation::push, route); }; };
    const auto alone = [](const QString &route) { return [route] { navigate(&Navigation::replaceAll, route); }; };
    const auto level = [](int value) { return [value] { updatePlayer({ { QStringLiteral("level"), value } }); }; };
    // The e-mail ids are known only once the mailbox arrived, so routes that name one are
    // made when their step runs.
    const auto pushEmail = [](const QString &prefix, int index, const QString &suffix = {}) {
        return [=] {
            const QStringList ids = mailboxIds();
            // The index is clamped to the last e-mail: with 3 ids, index 4 pushes ids[2]. An empty
            // mailbox pushes nothing.
            if (!ids.isEmpty())
                navigate(&Navigation::push, prefix + ids.at(std::min<qsizetype>(index, ids.size() - 1)) + suffix);
        };
    };

    // Steps run strictly in this order and many rely on earlier ones: the sign-up comes before
    // anything needing a current user, /emails before anything reading mailbox ids, and each level
    // change before that level's answer pages. Unnamed steps only set up and save no picture.
    steps_ = {
        { QStringLiteral("sign-in"), [] {} },
        { QStringLiteral("sign-up"), push(QStringLiteral("/signup")) },
        { QStringLiteral("reset-password"), alone(QStringLiteral("/reset-password")) },
        { QStringLiteral("reset-confirmed"),
            [this] { callOnPage("showConfirmation", { QStringLiteral("alex.morgan@example.com") }); } },
        { {}, alone(QStringLiteral("/signin")) },
        { {},
            [] {
                auto &auth = service<AuthController>();
                auth.setNameField(QStringLiteral("Alex Morgan"));
                auth.setEmailField(QStringLiteral("alex.morgan@example.com"));
                auth.setPasswordField(QStringLiteral("Tour-Demo-2026"));
                auth.setOrganisationField(QStringLiteral("Fernwood Analytics"));
                auth.setPolicyAccepted(true);
                // startSignUp comes last, after every form field and the policy box are set; the
                // step's 2500 ms give the sign-up time before the next step changes the player.
                auth.startSignUp();
            },
            2500 },
        { {},
            [] {
                // Both sharing flags are switched on so the player appears on the organisation and
                // community boards beside the rivals added next.
                updatePlayer(
                    { { QStringLiteral("communitySharing"), true }, { QStringLiteral("organisationSharing"), true } });
                addRivals();
            },
            1200 },
        // The mailbox arrives once it is first asked for.
        { {}, push(QStringLiteral("/emails")), 1500 },
        { {}, [] { answerSomeEmails(); }, 1200 },
        { QStringLiteral("dashboard"), alone(QStringLiteral("/home")) },
        { QStringLiteral("mailbox"), push(QStringLiteral("/emails")) },
        { QStringLiteral("email-level-0"), pushEmail(QStringLiteral("/emails/"), 3) },
        { QStringLiteral("score-dialog"),
            [this] {
                // The count-down ran out: the dialog says so.
                callOnPage("showScoreDialog", { 0.0, false, true, QString() });
            } },
        { {}, [] { navigate(&Navigation::replaceAll, QStringLiteral("/home")); }, 300 },
        { QStringLiteral("result"), pushEmail(QStringLiteral("/results/"), 1) },
        { QStringLiteral("show-me-level-0"), pushEmail(QStringLiteral("/show-me/"), 0) },
        { QStringLiteral("next-level"), alone(QStringLiteral("/next-level/1")) },
        { QStringLiteral("update-profile"), alone(QStringLiteral("/update-profile")) },
        { QStringLiteral("update-profile-dialog"), [this] { callOnPage("openUpdateDialog"); } },
        { QStringLiteral("delete-account-dialog"),
            [this] {
                navigate(&Navigation::replaceAll, QStringLiteral("/update-profile"));
                // The page is replaced first and the dialog opened 600 ms later, once that page is
                // current. The step's 1500 ms cover both before the picture.
                QTimer::singleShot(600, this, [this] { callOnPage("openDeleteDialog"); });
            },
            1500 },
        { {}, level(1), 800 },
        { QStringLiteral("answer-level-1"), pushEmail(QStringLiteral("/answers/"), 4, QStringLiteral("?duration=41")) },
        { {}, [] { answerPartly(); }, 600 },
        { {}, [] { navigate(&Navigation::push, QStringLiteral("/show-me/") + clueEmailId()); }, 800 },
        { QStringLiteral("show-me-level-1"), [this] { callOnPage("step", { 1 }); } },
        { {}, level(2), 800 },
        { QStringLiteral("answer-level-2"), pushEmail(QStringLiteral("/answers/"), 4, QStringLiteral("?duration=67")) },
        { {}, [] { answerPartly(); }, 600 },
        { {}, [] { navigate(&Navigation::push, QStringLiteral("/show-me/") + clueEmailId()); }, 800 },
        { QStringLiteral("show-me-level-2"), [this] { callOnPage("step", { 1 }); } },
        { {}, level(3), 800 },
        { QStringLiteral("email-level-3"), pushEmail(QStringLiteral("/emails/"), 5) },
        { QStringLiteral("answer-level-3"), pushEmail(QStringLiteral("/answers/"), 5, QStringLiteral("?duration=94")) },
        { QStringLiteral("answer-level-3-types"), [this] { callOnPage("selectTab", { 1 }); } },
        { {}, [] { answerPartly(); }, 600 },
        { {}, [] { navigate(&Navigation::push, QStringLiteral("/show-me/") + clueEmailId()); }, 800 },
        { QStringLiteral("show-me-level-3"), [this] { callOnPage("step", { 1 }); } },
        { QStringLiteral("error"), alone(QStringLiteral("/error")) },
        { QStringLiteral("unknown"), alone(QStringLiteral("/no-such-page")) },
        { QStringLiteral("training-overview"), alone(QStringLiteral("/training")) },
        { QStringLiteral("training-reasons"), [this] { callOnPage("selectTab", { 1 }); } },
        { QStringLiteral("training-types"), [this] { callOnPage("selectTab", { 2 }); } },
        { QStringLiteral("ranking-organisation"),
            [alone] {
                showBoard(true);
                // The board is chosen before the page is shown; alone(...) builds the action and
                // the trailing () runs it at once.
                alone(QStringLiteral("/hight-score"))();
            } },
        { QStringLiteral("ranking-community"), [] { showBoard(false); } },
        { QStringLiteral("settings-general"), alone(QStringLiteral("/settings")) },
        { QStringLiteral("settings-sharing"), [this] { callOnPage("selectTab", { 1 }); } },
        { QStringLiteral("settings-player-profile"), [this] { callOnPage("selectTab", { 2 }); } },
        { QStringLiteral("custom-profile-dialog"), [this] { callOnPage("openCustomProfileDialog"); } },
        { {},
            [] {
                updatePlayer({ { QStringLiteral("communitySharing"), false },
                    { QStringLiteral("organisationSharing"), false } });
            },
            800 },
        { QStringLiteral("ranking-no-sharing"), alone(QStringLiteral("/hight-score")) },
        { QStringLiteral("help"), alone(QStringLiteral("/helps")) },
        { QStringLiteral("about"), alone(QStringLiteral("/about")) },
    };
    // Vietnamese and Japanese have the game's longest labels; what clips shows there.
    for (const char *code : { "vi", "ja" })
        addLongLanguageSteps(QLatin1String(code));
    // The final step gives back the language saved by the first long-language step. It is appended
    // after both languages' steps, so it runs last.
    steps_.push_back({ {}, [this] { service<LanguageController>().updateLanguage(languageBefore_); }, 800 });
}

void Tour::addLongLanguageSteps(const QString &code)
{
    const auto alone = [](const QString &route) { return [route] { navigate(&Navigation::replaceAll, route); }; };
    const auto pushEmail = [](const QString &prefix, int index, const QString &suffix = {}) {
        return [=] {
            const QStringList ids = mailboxIds();
            if (!ids.isEmpty())
                navigate(&Navigation::push, prefix + ids.at(std::min<qsizetype>(index, ids.size() - 1)) + suffix);
        };
    };
    // Picture names carry the language code: with code "vi", name("menu") gives "vi-menu".
    const auto name = [&code](const char *screen) { return code + u'-' + QLatin1String(screen); };
    // Tab switches call selectTab on whichever page is current when the step runs.
    const auto tab = [this](int index) { return [this, index] { callOnPage("selectTab", { index }); }; };
    const std::vector<Step> steps {
        { {},
            [this, code] {
                auto &language = service<LanguageController>();
                // Only the first language's opening step saves the language in use and makes the
                // answer for the result page. The second finds languageBefore_ already set and
                // only switches the language.
                if (languageBefore_.isEmpty()) {
                    languageBefore_ = language.currentLanguage();
                    // The result page shows answers of the player's level, level 3 by now.
                    longResultId_ = answerOneAtCurrentLevel();
                }
                language.updateLanguage(code);
            },
            800 },
        { name("dashboard"), alone(QStringLiteral("/home")) },
        { name("menu"), [this] { callOnPage("openMenu"); } },
        { name("mailbox"), alone(QStringLiteral("/emails")) },
        { name("email"), pushEmail(QStringLiteral("/emails/"), 5) },
        { name("answer"), pushEmail(QStringLiteral("/answers/"), 5, QStringLiteral("?duration=94")) },
        { name("answer-types"), tab(1) },
        { name("result"), [this] { navigate(&Navigation::push, QStringLiteral("/results/") + longResultId_); } },
        { name("settings-general"), alone(QStringLiteral("/settings")) },
        { name("settings-sharing"), tab(1) },
        { name("settings-player-profile"), tab(2) },
        { {}, alone(QStringLiteral("/training")) },
        { name("training-reasons"), tab(1) },
        { name("next-level"), alone(QStringLiteral("/next-level/3")) },
        { name("help"), alone(QStringLiteral("/helps")) },
    };
    // Appended after what steps_ already holds, so the languages follow the main walk in the order
    // this function is called.
    steps_.insert(steps_.end(), steps.begin(), steps.end());
}

void Tour::runStep(std::size_t index)
{
    // Past the last step: reports the count and the folder, then finishes with 0 only when no call
    // or save failed.
    if (index >= steps_.size()) {
        log(QStringLiteral("Saved %1 pictures in %2").arg(saved_).arg(folder_.absolutePath()));
        emit finished(failures_ == 0 ? 0 : 1);
        return;
    }
    const Step &step = steps_[index];
    // The action runs synchronously; whatever it starts gets the step's settleMs, 900 ms unless
    // set, before the picture is taken.
    step.act();
    QTimer::singleShot(step.settleMs, this, [this, index] {
        const Step &done = steps_[index];
        // An unnamed step goes straight to the next index without a picture and without using a
        // number.
        if (done.name.isEmpty()) {
            runStep(index + 1);
            return;
        }
        // Only pictures are numbered, with two digits: the third named step "sign-up" gives
        // 03-sign-up, saved as 03-sign-up-light.png and 03-sign-up-dark.png.
        capture(QStringLiteral("%1-%2").arg(++shots_, 2, 10, QLatin1Char('0')).arg(done.name),
            [this, index] { runStep(index + 1); });
    });
}

void Tour::capture(const QString &name, const std::function<void()> &then)
{
    auto &theme = service<ThemeController>();
    // The theme in use is kept and set back after both pictures.
    const QString before = theme.currentTheme();
    const auto save = [this, name](const QString &themeName) {
        const QImage picture = window_.grabWindow();
        const QString file = folder_.filePath(QStringLiteral("%1-%2.png").arg(name, themeName));
        // A null grab or a failed write is logged and counted; the walk continues either way.
        if (picture.isNull() || !picture.save(file)) {
            log(QStringLiteral("Could not save ") + file);
            ++failures_;
        } else {
            ++saved_;
        }
    };
    // Notices of the set-up steps would cover the bottom of the picture.
    auto &notices = service<NoticeQueue>();
    // Dismisses notices until none is showing, so a queued notice cannot take the place of one
    // just dismissed.
    while (notices.isShowing())
        notices.dismiss();
    theme.setThemeMode(QStringLiteral("light"));
    // Each theme gets 300 ms to restyle before the grab. The next step starts only through then,
    // after the dark picture and the theme restore.
    QTimer::singleShot(300, this, [=, this, &theme] {
        save(QStringLiteral("light"));
        theme.setThemeMode(QStringLiteral("dark"));
        QTimer::singleShot(300, this, [=, this, &theme] {
            save(QStringLiteral("dark"));
            theme.setThemeMode(before);
            then();
        });
    });
}

} // namespace hw
