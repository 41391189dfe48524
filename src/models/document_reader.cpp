#include "document_reader.h"

namespace hw {

void DocumentReader::fail(QStringView key, const QString &problem) const
{
    QString msg = what_.isEmpty() ? QString() : what_ + QStringLiteral(": ");
    msg += QStringLiteral("\"%1\" %2").arg(key.toString(), problem);
    throw DocumentError(msg.toStdString());
}

const DocValue *DocumentReader::present(QStringView key) const
{
    const DocValue *v = map_.find(key);
    return (v && !v->isNull()) ? v : nullptr;
}

const DocValue &DocumentReader::expect(QStringView key, const DocValue &v, DocValue::Kind kind) const
{
    if (v.kind() != kind)
        fail(key, QStringLiteral("must be %1, found %2").arg(DocValue::kindName(kind), DocValue::kindName(v.kind())));
    return v;
}

bool DocumentReader::isAbsent(QStringView key) const
{
    return present(key) == nullptr;
}

QString DocumentReader::text(QStringView key, const QString &absent) const
{
    return optionalText(key).value_or(absent);
}

std::optional<QString> DocumentReader::optionalText(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    return expect(key, *v, DocValue::Kind::Text).toText();
}

std::int64_t DocumentReader::whole(QStringView key, std::int64_t absent) const
{
    const DocValue *v = present(key);
    return v ? expect(key, *v, DocValue::Kind::Int).toInt() : absent;
}

double DocumentReader::floating(QStringView key, double absent) const
{
    const DocValue *v = present(key);
    return v ? expect(key, *v, DocValue::Kind::Double).toDouble() : absent;
}

double DocumentReader::number(QStringView key, double absent) const
{
    const DocValue *v = present(key);
    if (!v)
        return absent;
    if (v->isInt())
        return double(v->toInt());
    return expect(key, *v, DocValue::Kind::Double).toDouble();
}

bool DocumentReader::boolean(QStringView key, bool absent) const
{
    return optionalBool(key).value_or(absent);
}

std::optional<bool> DocumentReader::optionalBool(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    return expect(key, *v, DocValue::Kind::Bool).toBool();
}

std::optional<QStringList> DocumentReader::optionalTextList(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    QStringList out;
    const DocList &list = expect(key, *v, DocValue::Kind::List).toList();
    out.reserve(qsizetype(list.size()));
    for (const DocValue &e : list) {
        if (!e.isText())
            fail(key, QStringLiteral("must hold only text, found %1").arg(DocValue::kindName(e.kind())));
        out << e.toText();
    }
    return out;
}

QStringList DocumentReader::requiredTextList(QStringView key) const
{
    if (isAbsent(key))
        fail(key, QStringLiteral("is required"));
    return *optionalTextList(key);
}

std::optional<std::vector<double>> DocumentReader::optionalNumberList(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    std::vector<double> out;
    const DocList &list = expect(key, *v, DocValue::Kind::List).toList();
    out.reserve(list.size());
    for (const DocValue &e : list) {
        if (e.isInt())
            out.push_back(double(e.toInt()));
        else if (e.isDouble())
            out.push_back(e.toDouble());
        else
            fail(key, QStringLiteral("must hold only numbers, found %1").arg(DocValue::kindName(e.kind())));
    }
    return out;
}

std::optional<std::vector<std::reference_wrapper<const DocMap>>> DocumentReader::optionalMapList(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    std::vector<std::reference_wrapper<const DocMap>> out;
    const DocList &list = expect(key, *v, DocValue::Kind::List).toList();
    out.reserve(list.size());
    for (const DocValue &e : list) {
        if (!e.isMap())
            fail(key, QStringLiteral("must hold only maps, found %1").arg(DocValue::kindName(e.kind())));
        out.emplace_back(e.toMap());
    }
    return out;
}

std::optional<DocMap> DocumentReader::optionalMap(QStringView key) const
{
    const DocValue *v = present(key);
    if (!v)
        return std::nullopt;
    return expect(key, *v, DocValue::Kind::Map).toMap();
}

DocMap DocumentReader::requiredMap(QStringView key) const
{
    auto m = optionalMap(key);
    if (!m)
        fail(key, QStringLiteral("is required"));
    return *m;
}

std::optional<DocDateTime> DocumentReader::optionalDateTime(QStringView key) const
{
    auto t = optionalText(key);
    if (!t)
        return std::nullopt;
    auto dt = DocDateTime::parse(*t);
    if (!dt)
        fail(key, QStringLiteral("is not an ISO-8601 date-time: %1").arg(*t));
    return dt;
}

DocValue textOrNull(const std::optional<QString> &v)
{
    return v ? DocValue(*v) : DocValue();
}

DocValue textList(const QStringList &list)
{
    DocList out;
    out.reserve(size_t(list.size()));
    for (const QString &s : list)
        out.emplace_back(s);
    return DocValue(std::move(out));
}

} // namespace hw
