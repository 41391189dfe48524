// Firestore's JSON value encoding of the bundled catalogue, both ways, beside a plain
// QJsonDocument parse of the same bytes: what the strict codec costs over reading JSON.
#include "data/catalogue_import.h"
#include "data/firestore_rest_value.h"
#include "models/doc_json.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include <chrono>

using namespace hw;

namespace {

const Catalogue &catalogue()
{
    static const Catalogue c = loadCatalogue(bundledCatalogueFolder());
    return c;
}

// The catalogue as a query answer: one element per document, as runQuery sends it.
QByteArray catalogueAsQueryAnswer()
{
    DocList elements;
    for (const CatalogueDocument &d : catalogue().documents)
        elements.push_back(DocMap { { "document",
            DocMap {
                { "name", QStringLiteral("projects/p/databases/(default)/documents/%1/%2").arg(d.collection, d.key) },
                { "fields", firestorerest::encodeFields(d.body) } } } });
    return docjson::serialize(DocValue(std::move(elements)));
}

void encodeCatalogue(benchmark::State &state)
{
    for (auto _ : state)
        for (const CatalogueDocument &d : catalogue().documents)
            benchmark::DoNotOptimize(firestorerest::encodeDocument(d.body));
    state.SetItemsProcessed(state.iterations() * int64_t(catalogue().documents.size()));
}
BENCHMARK(encodeCatalogue)->Unit(benchmark::kMillisecond);

std::vector<DocMap> decodeAnswer(const QByteArray &bytes)
{
    std::vector<DocMap> out;
    const DocValue answer = docjson::parse(bytes);
    for (const DocValue &element : answer.toList())
        out.push_back(firestorerest::decodeDocument(*element.toMap().find(u"document")).fields);
    return out;
}

// The codec's reading, and in the same run the floor (QJsonDocument on the same bytes);
// "ratio" is codec time over floor time.
void decodeCatalogueBesideQJsonDocument(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const QByteArray bytes = catalogueAsQueryAnswer();
    Clock::duration codec {};
    Clock::duration floor {};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(decodeAnswer(bytes));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
        floor += Clock::now() - t1;
        codec += t1 - t0;
    }
    state.counters["codec_ms"] = std::chrono::duration<double, std::milli>(codec).count() / double(state.iterations());
    state.counters["qjson_ms"] = std::chrono::duration<double, std::milli>(floor).count() / double(state.iterations());
    state.counters["ratio"] = double(codec.count()) / double(floor.count());
    state.SetBytesProcessed(state.iterations() * int64_t(bytes.size()));
}
BENCHMARK(decodeCatalogueBesideQJsonDocument)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
