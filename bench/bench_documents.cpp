// Reading e-mail documents and scoring answers: the two hot paths of a catalogue delivery
// and of an answer.
#include "core/local_time_zone.h"
#include "game/answer_scoring.h"
#include "game/problem_zones.h"
#include "models/date_time.h"
#include "models/doc_json.h"
#include "models/email_model.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace hw;

namespace {

// Builds one e-mail document as serialized JSON. Every arg(i) fills both %1 places with the same
// index, so for i = 3 the id is "en-3", the subject is "Your parcel 3", and the body links to
// "/p/3". No two documents in a set are identical.
QByteArray emailJson(int i)
{
    // The paragraph is about 120 characters once i is filled in. Repeating it twelve times gives a
    // body of roughly 1.5 KB, stored twice, as html and as text.
    const QString body = QStringLiteral("<p>Dear Alex Morgan,</p><p>Your parcel %1 is waiting. "
                                        "<a href=\"https://track.example.com/p/%1\">Track it</a></p>")
                             .arg(i)
                             .repeated(12);
    DocMap m {
        { "emailId", QStringLiteral("en-%1").arg(i) },
        { "language", "en" },
        { "isVerified", true },
        { "lastUpdated", "2026-11-03T08:15:00.000Z" },
        { "date", "Tue, 4 Nov 2025 09:12" },
        { "subject", QStringLiteral("Your parcel %1").arg(i) },
        { "from",
            DocList { DocMap { { "name", "Northwind Parcel" }, { "email", "noreply@northwind-parcel.example" } } } },
        { "to", DocList { DocMap { { "name", "Alex Morgan" }, { "email", "alex.morgan@example.com" } } } },
        { "cc", DocList {} },
        { "attachments", DocList { DocMap { { "name", "label.pdf" }, { "contentType", "application/pdf" } } } },
        { "html", body },
        { "text", body },
        { "problemZones", DocList { "Subject", "Body", "Other" } },
        { "reasons", DocList { "reason-urgent-subject", "reason-weird-link" } },
        { "phishingTypes", DocList { "type-delivery-scams" } },
    };
    // Written through docjson, so the bytes are exactly what the readers below parse back.
    return docjson::serialize(DocValue(m));
}

// Builds the 10,000 documents once, before timing, so building them never counts towards a
// reader's time.
std::vector<QByteArray> emailDocuments()
{
    std::vector<QByteArray> docs;
    docs.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        docs.push_back(emailJson(i));
    return docs;
}

// Reads each document completely: a generic parse into a document value, then EmailModel::fromMap
// on its map.
void readEmailDocuments(benchmark::State &state)
{
    const std::vector<QByteArray> docs = emailDocuments();
    for (auto _ : state) {
        std::vector<EmailModel> emails;
        // Reserving up front keeps vector growth out of the measured reading.
        emails.reserve(docs.size());
        for (const QByteArray &d : docs)
            emails.push_back(EmailModel::fromMap(docjson::parse(d).toMap()));
        // Passing the data pointer to DoNotOptimize stops the compiler from discarding the parsed
        // e-mails.
        benchmark::DoNotOptimize(emails.data());
    }
    // Items are counted per document, iterations × 10,000, so the rate reads as documents per
    // second.
    state.SetItemsProcessed(state.iterations() * int64_t(docs.size()));
}
BENCHMARK(readEmailDocuments)->Unit(benchmark::kMillisecond);

// As the mailbox reads them: the bodies checked but left encoded until an e-mail opens.
void readEmailDocumentsForTheList(benchmark::State &state)
{
    const std::vector<QByteArray> docs = emailDocuments();
    for (auto _ : state) {
        std::vector<EmailModel> emails;
        emails.reserve(docs.size());
        for (const QByteArray &d : docs)
            emails.push_back(*EmailModel::fromJson(d));
        benchmark::DoNotOptimize(emails.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(docs.size()));
}
BENCHMARK(readEmailDocumentsForTheList)->Unit(benchmark::kMillisecond);

// The floor for the reader: the same bytes turned into text once, with no JSON read.
void readEmailDocumentsFloor(benchmark::State &state)
{
    // The same documents as emailDocuments, built in place.
    std::vector<QByteArray> docs;
    docs.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        docs.push_back(emailJson(i));
    for (auto _ : state) {
        std::vector<QString> texts;
        texts.reserve(docs.size());
        for (const QByteArray &d : docs)
            texts.push_back(QString::fromUtf8(d));
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(docs.size()));
}
BENCHMARK(readEmailDocumentsFloor)->Unit(benchmark::kMillisecond);

// Answers and players carry date-times as text; each is read and written once per document.
std::vector<QString> dateTimeTexts()
{
    std::vector<QString> texts;
    // The fixed seed gives the same 100,000 texts on every run.
    std::mt19937 rng(11);
    for (int i = 0; i < 100'000; ++i) {
        const QDateTime t
            = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(qint64(rng() % 2'000'000'000) * 30);
        // The time is converted to local time before writing. rng() % 2 gives either 0 or 123
        // extra microseconds, so about half the texts carry a sub-millisecond part.
        texts.push_back(DocDateTime { t.toLocalTime(), int(rng() % 2) * 123 }.toIsoText());
    }
    return texts;
}

void readDateTimes(benchmark::State &state)
{
    const std::vector<QString> texts = dateTimeTexts();
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QString &t : texts)
            sum += DocDateTime::parse(t)->extraMicroseconds;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(texts.size()));
}
BENCHMARK(readDateTimes)->Unit(benchmark::kMillisecond);

void writeDateTimes(benchmark::State &state)
{
    // All texts are parsed before timing starts, so only writing is measured.
    std::vector<DocDateTime> values;
    for (const QString &t : dateTimeTexts())
        values.push_back(*DocDateTime::parse(t));
    for (auto _ : state) {
        qsizetype length = 0;
        for (const DocDateTime &v : values)
            length += v.toIsoText().size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(values.size()));
}
BENCHMARK(writeDateTimes)->Unit(benchmark::kMillisecond);

void scoreAnswers(benchmark::State &state)
{
    std::vector<PhishingReason> reasons;
    reasons.reserve(37);
    for (int i = 0; i < 37; ++i)
        reasons.push_back({ QStringLiteral("r%1").arg(i), {}, {}, {}, problemZoneNames().at(i % 8) });
    std::vector<PhishingType> types;
    types.reserve(13);
    for (int i = 0; i < 13; ++i)
        types.push_back({ QStringLiteral("t%1").arg(i), {}, {}, {} });

    std::mt19937 rng(7);
    // Draws k ids with replacement. pick(37, "r", 3) can return duplicates, such as r5, r5, r30.
    auto pick = [&](int n, const QString &prefix, int k) {
        QStringList out;
        for (int j = 0; j < k; ++j)
            out << prefix + QString::number(int(rng() % unsigned(n)));
        return out;
    };
    // The e-mail being scored: the answer it expects is three zones, three reasons and one type.
    EmailModel email;
    email.problemZones = { "Subject", "Body", "Other" };
    email.reasons = { "r1", "r4", "r9" };
    email.phishingTypes = { "t2" };

    struct Case {
        int level;
        scoring::AnswerChoice choice;
    };
    std::vector<Case> answers;
    for (int i = 0; i < 100'000; ++i) {
        QStringList zones;
        for (int z = 0; z < 3; ++z)
            zones << problemZoneNames().at(int(rng() % 8));
        // Each answer gets a level from 0 to 3, a verdict that is true about half the time, three
        // zones (repeats allowed), three reasons and one type.
        answers.push_back({ int(rng() % 4), { rng() % 2 == 0, zones, pick(37, "r", 3), pick(13, "t", 1) } });
    }

    for (auto _ : state) {
        double total = 0;
        // Only scoring is inside the timed loop. The answers and catalogue lists were all built
        // above.
        for (const Case &c : answers)
            total += scoring::calculateScore(c.level, email, c.choice, reasons, types);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(answers.size()));
}
BENCHMARK(scoreAnswers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the game runs: the machine's zone read once.
    hw::settleLocalTimeZone();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags the benchmark library understands. Anything left over ends the
    // run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
