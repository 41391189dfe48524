/*
 * Builds, in the constructor, a fixed data set from index arithmetic alone, so tests can recompute
 * expected figures from the players, emails and answers vectors. write then puts users, answers,
 * e-mails, phishing types and reasons into a LocalFirestoreDB in one batch. Answers refer to
 * players by uid and to mails by id, and every answer's timestamp falls within 84 days from
 * firstMonday.
 */
#pragma once

// A store of three organisations' results for the report's tests: 24 players, some who
// share and some who do not, a few hundred answers over twelve weeks, a small knowledge
// base and catalogue. Names, organisations and subjects include text that would be
// markup or a formula if it were not escaped.
#include "data/local_firestore_db.h"

#include <QTimeZone>

#include <vector>

namespace hw::testing {

struct ResultsFixture {
    struct Player {
        QString uid;
        QString name;
        QString organisation;
        std::int64_t level = 0;
        double score = 0.0;
        bool community = false;
        bool organisationSharing = false;
        [[nodiscard]] bool shares() const { return community || organisationSharing; }
    };
    struct Mail {
        QString id;
        QString subject;
        QStringList zones;
        QStringList reasons;
        QStringList types;
    };

    std::vector<Player> players;
    std::vector<Mail> emails;
    std::vector<AnswerModel> answers;
    QDateTime firstMonday = QDateTime(QDate(2026, 9, 7), QTime(9, 0), QTimeZone::utc());

    static inline const QString hostileName = QStringLiteral("=HYPERLINK(\"http://evil.example\",\"Click\")");
    static inline const QString markupName = QStringLiteral("<img src=x onerror=alert(1)>Eve");
    static inline const QString hostileSubject = QStringLiteral("<b>Urgent</b> & \"act now\", please");

    ResultsFixture()
    {
        const QStringList organisations { QStringLiteral("Quellmark Ghent"), QStringLiteral("Nordvane Logistics"),
            QStringLiteral("Harbour & Sons, Ltd.") };
        const QStringList names { QStringLiteral("Ada Verhoeven"), hostileName, markupName,
            QStringLiteral("Chlo\u00e9 \"Chip\" Dubois"), QStringLiteral("+31 Pieter"), QStringLiteral("-Minus Mia"),
            QStringLiteral("@Mention Max"), QStringLiteral("Line\nBreak Lars") };
        for (int i = 0; i < 24; ++i) {
            Player p;
            p.uid = QStringLiteral("uid-%1").arg(i, 2, 10, QLatin1Char('0'));
            p.organisation = organisations[i % 3];
            // Every fourth player shares with no one: only counted, and recognisable if named.
            p.community = i % 4 == 1 || i % 4 == 2;
            // i % 4 gives 0 no sharing, 1 community only, 2 both, 3 organisation only.
            p.organisationSharing = i % 4 == 2 || i % 4 == 3;
            // Sharing players among the first eight take names[i], so names[0] and names[4] go
            // unused because i = 0 and 4 do not share; later sharers get "Player i", non-sharers
            // "Hidden Person i".
            p.name = p.shares() ? (i < names.size() ? names[i] : QStringLiteral("Player %1").arg(i))
                                : QStringLiteral("Hidden Person %1").arg(i);
            p.level = i % 4;
            // Scores run 40 to 94; i = 10 gives 40 + 70 % 55 = 55.
            p.score = 40.0 + double((i * 7) % 55);
            players.push_back(p);
        }
        // The first five have problem zones and count as phishing below; the last three are
        // legitimate, with empty lists.
        emails = {
            { "en-1", hostileSubject, { "Body" }, { "r-link", "r-urgent" }, { "t-invoice" } },
            { "en-2", "Your parcel is waiting", { "Sender's information" }, { "r-sender" }, { "t-delivery" } },
            { "en-3", "Password expires today", { "Body", "Subject" }, { "r-urgent", "r-subject" }, { "t-account" } },
            { "en-4", "New bank details", { "Body" }, { "r-request" }, { "t-invoice" } },
            { "en-5", "Shared: Q4 review", { "Attachment" }, { "r-attachment", "r-link" }, { "t-account" } },
            { "en-6", "Team lunch on Thursday", {}, {}, {} },
            { "en-7", "Minutes of Monday's meeting", {}, {}, {} },
            { "en-8", "Holiday rota", {}, {}, {} },
        };
        for (size_t i = 0; i < players.size(); ++i) {
            const Player &p = players[i];
            // Each player answers 10 to 16 times, cycling through the mails from an offset of i,
            // so player 2's first answer is for en-3.
            const int count = 10 + int(i % 7);
            for (int j = 0; j < count; ++j) {
                const Mail &mail = emails[(i + size_t(j)) % emails.size()];
                const bool phishing = !mail.zones.isEmpty();
                // About one answer in five is wrong: i = 0, j = 0 and i = 1, j = 2 both give a
                // multiple of 5. A wrong answer scores 0, flips the verdict and names no zones,
                // reasons or types.
                const bool wrong = (i * 3 + size_t(j)) % 5 == 0;
                AnswerModel a;
                a.answerId = QStringLiteral("a-%1-%2").arg(p.uid).arg(j);
                a.emailId = mail.id;
                a.userId = p.uid;
                a.level = j % (p.level + 1); // answers at the player's level and below
                // Correct answers score 50 to 100; i = 1, j = 1 gives 50 + 20 % 51 = 70.
                a.score = wrong ? 0.0 : 50.0 + double((i * 13 + size_t(j) * 7) % 51);
                a.duration = 20 + j;
                a.answer.isPhishingEmail = wrong ? !phishing : phishing;
                if (phishing && !wrong) {
                    a.answer.problemZones = mail.zones;
                    // Every third answer, from j = 0, names only the first reason, and every fifth
                    // names the delivery type whatever the mail's own type, so some correct
                    // verdicts carry incomplete or mismatched details.
                    a.answer.phishingReasons = j % 3 == 0 ? mail.reasons.mid(0, 1) : mail.reasons;
                    a.answer.phishingTypes = j % 5 == 0 ? QStringList { "t-delivery" } : mail.types;
                }
                // Days after firstMonday run 0 to 83, twelve weeks; i = 2, j = 3 gives (10 + 18) %
                // 84 = 28 days, four weeks in.
                a.timestamp = DocDateTime { firstMonday.addDays(qint64((i * 5 + size_t(j) * 6) % 84)), 0 };
                answers.push_back(a);
            }
        }
    }

    void write(LocalFirestoreDB &db) const
    {
        // Every document goes into this one batch, and the store receives the whole data set in a
        // single apply at the end.
        WriteBatch batch;
        for (const Player &p : players) {
            UserModel u;
            u.uid = p.uid;
            u.name = p.name;
            u.email = p.uid + QStringLiteral("@example.com");
            u.organisation = p.organisation;
            u.level = p.level;
            u.score = p.score;
            u.communitySharing = p.community;
            u.organisationSharing = p.organisationSharing;
            batch.put(QStringLiteral("users"), p.uid, u.toMap());
        }
        for (const AnswerModel &a : answers)
            batch.put(QStringLiteral("answers"), a.answerId, a.toMap());
        auto list = [](const QStringList &l) {
            DocList out;
            for (const QString &s : l)
                out.emplace_back(s);
            return out;
        };
        // Every mail is English and shares one lastUpdated; its reasons and types lists hold the
        // ids written below.
        for (const Mail &m : emails)
            batch.put(QStringLiteral("emails"), m.id,
                DocMap { { "emailId", m.id }, { "language", "en" }, { "isVerified", true },
                    { "lastUpdated", "2026-09-01T00:00:00.000Z" }, { "subject", m.subject },
                    { "problemZones", list(m.zones) }, { "reasons", list(m.reasons) },
                    { "phishingTypes", list(m.types) } });
        const std::pair<const char *, const char *> types[]
            = { { "t-invoice", "Invoice fraud" }, { "t-delivery", "Delivery scam" }, { "t-account", "Account scare" } };
        for (const auto &[id, name] : types)
            batch.put(QStringLiteral("phishingTypes"), id,
                DocMap { { "phishingTypeId", id }, { "name", name }, { "description", "About it" },
                    { "references", DocList {} } });
        const std::pair<const char *, const char *> reasons[]
            = { { "r-link", "A link to a look-alike site" }, { "r-urgent", "Pressure to act now" },
                  { "r-sender", "An odd sender" }, { "r-subject", "An alarming subject" },
                  { "r-request", "An unusual request" }, { "r-attachment", "An unexpected attachment" } };
        // Every reason gets the scope Body, whatever zone the mails pair it with.
        for (const auto &[id, name] : reasons)
            batch.put(QStringLiteral("phishingReasons"), id,
                DocMap { { "phishingReasonId", id }, { "name", name }, { "scope", "Body" } });
        db.apply(batch);
    }
};

} // namespace hw::testing
