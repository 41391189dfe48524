// The notice queue and the loading overlay.
#include "core/debug_log.h"
#include "services/loading_overlay.h"
#include "services/notice_queue.h"

#include <QSignalSpy>
#include <QTest>

using namespace hw;

// Tests the notice queue's timing, replacement and merging rules, and the overlay's logging of
// repeated shows and of a hide with nothing shown.
class TestNotices : public QObject {
    Q_OBJECT
private slots:
    void noticesQueueOneAfterAnother()
    {
        NoticeQueue q;
        QElapsedTimer clock;
        clock.start();
        // The third argument is the display time in seconds; the third notice omits it, so it gets
        // the default.
        q.show("a", "first", 1);
        q.show("b", "second", 1);
        q.show("c", "third");
        QCOMPARE(q.current().title, QStringLiteral("a"));
        QCOMPARE(q.waiting(), 2);

        // QTRY polls until the condition holds or 3 s pass, so the queue advances on its own
        // timer.
        QTRY_COMPARE_WITH_TIMEOUT(q.current().title, QStringLiteral("b"), 3000);
        // 900 ms allows slack below the one-second display time.
        QVERIFY(clock.elapsed() >= 900); // the first stayed its own time
        QTRY_COMPARE_WITH_TIMEOUT(q.current().title, QStringLiteral("c"), 3000);
        QCOMPARE(q.current().seconds, NoticeQueue::defaultSeconds);
        q.dismiss();
        QVERIFY(!q.isShowing());
        QCOMPARE(q.history().size(), size_t(3));
    }

    void aNoticeOfTheSameKindTakesThePlaceOfOneNotGone()
    {
        NoticeQueue q;
        // The fourth argument is a kind; later notices of that kind replace the one on screen
        // instead of queuing.
        q.show("auth.signInErrorTitle", "auth.signInError", 7, "sign-in");
        q.show("helps_page.snackbar_title_ok", "sent", 1);
        q.show("email_view.warning.title", "attachment", 1);
        // Six quick refusals: the one on screen says the latest, nothing piles up.
        for (int i = 1; i <= 5; ++i)
            q.show("auth.signInErrorTitle", QStringLiteral("locked %1").arg(i), 7, "sign-in");
        // The notice on screen is updated in place and the two waiting notices are untouched.
        QCOMPARE(q.current().message, QStringLiteral("locked 5"));
        QCOMPARE(q.waiting(), 2);
        // Without a kind, the same title and message are the same notice; a waiting one
        // keeps its place.
        q.show("email_view.warning.title", "attachment", 1);
        q.show("helps_page.snackbar_title_ok", "sent again", 1);
        // The repeated "attachment" notice matches a waiting one and adds nothing; "sent again"
        // differs in message and joins, which makes 3.
        QCOMPARE(q.waiting(), 3);
        q.dismiss();
        QCOMPARE(q.current().message, QStringLiteral("sent"));
        q.dismiss();
        QCOMPARE(q.current().message, QStringLiteral("attachment"));
        q.dismiss();
        QCOMPARE(q.current().message, QStringLiteral("sent again"));
        // The history records every show call, 3 + 5 + 2 = 10, including the notices that were
        // replaced or merged.
        QCOMPARE(q.history().size(), size_t(10));
    }

    void overlayShowsOnce()
    {
        LoadingOverlay overlay;
        LogCapture log;
        overlay.show();
        overlay.show();
        QVERIFY(overlay.isShown());
        // The second show still logs "Showing loading overlay" before reporting that one is
        // already up, as the full log below shows.
        QCOMPARE(log.lines().count("An overlay is already showing"), 1);
        overlay.hide();
        QVERIFY(!overlay.isShown());
        QCOMPARE(log.lines(),
            (QStringList { "Showing loading overlay", "Showing loading overlay", "An overlay is already showing",
                "Hiding loading overlay" }));
    }

    void hidingNothingOnlyLogs()
    {
        LoadingOverlay overlay;
        LogCapture log;
        QSignalSpy changed(&overlay, &LoadingOverlay::shownChanged);
        overlay.hide();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(log.lines().size(), 3);
        QVERIFY(log.lines().at(1).startsWith("Exception removing loading overlay\n"));
        QCOMPARE(log.lines().at(2), QStringLiteral("Exception hiding loading overlay"));
    }
};

QTEST_GUILESS_MAIN(TestNotices)
#include "tst_notices.moc"
