/*
 * Builds a throwaway catalogue folder on disk for one test. The constructor makes the emails and
 * knowledge_base subfolders inside a temporary folder, and the write helpers serialize DocMaps
 * with docjson into a manifest and per-kind document files. writeStandard lays down a small,
 * complete catalogue, after which writeRaw and remove let a test overwrite or drop single files.
 */
#pragma once

// A catalogue folder of a test's own, in a temporary folder.
#include "models/doc_json.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace hw::testing {

// An e-mail document with every catalogue field filled in. An empty subject becomes "About " plus
// the id, so "en-1" gets "About en-1". Each one names the zone "Subject" and the reason "r-1",
// which writeStandard's reason file provides.
inline DocMap catalogueEmail(
    const QString &id, const QString &language, const QString &lastUpdated, const QString &subject = QString())
{
    return DocMap { { "emailId", id }, { "language", language }, { "isVerified", true }, { "lastUpdated", lastUpdated },
        { "subject", subject.isEmpty() ? QStringLiteral("About ") + id : subject },
        { "problemZones", DocList { "Subject" } }, { "reasons", DocList { "r-1" } } };
}

class CatalogueFolder {
public:
    CatalogueFolder()
    {
        QDir(path()).mkpath("emails");
        QDir(path()).mkpath("knowledge_base");
    }

    [[nodiscard]] QString path() const { return dir_.path(); }

    void writeRaw(const QString &file, const QByteArray &bytes) const
    {
        QFile f(QDir(path()).filePath(file));
        // The path is relative to the folder, so "emails/en.json" lands in the subfolder made by
        // the constructor. A file that cannot be opened is skipped without any report.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
    void remove(const QString &file) const { QFile::remove(QDir(path()).filePath(file)); }

    // The manifest holds only the kind and the version number, so rewriting it with a higher
    // number is how a test presents a newer catalogue.
    void setVersion(std::int64_t version) const
    {
        writeRaw(
            "manifest.json", docjson::serialize(DocValue(DocMap { { "kind", "catalogue" }, { "version", version } })));
    }
    void writeKind(const QString &file, const QString &kind, const DocList &documents) const
    {
        // Unlike the manifest, document files are serialized with the second argument true.
        // Documents are listed in the order given.
        writeRaw(file, docjson::serialize(DocValue(DocMap { { "kind", kind }, { "documents", documents } }), true));
    }

    // Version 1: two English e-mails and one French, two types, one reason.
    void writeStandard(std::int64_t version = 1) const
    {
        setVersion(version);
        writeKind("emails/en.json", "emails",
            { catalogueEmail("en-1", "en", "2026-01-01T00:00:00.000Z"),
                catalogueEmail("en-2", "en", "2026-02-01T00:00:00.000Z") });
        writeKind("emails/fr.json", "emails", { catalogueEmail("fr-1", "fr", "2026-01-01T00:00:00.000Z") });
        // The two types are written with "t-b" before "t-a", not in id order.
        writeKind("knowledge_base/phishing_types.json", "phishingTypes",
            { DocMap {
                  { "phishingTypeId", "t-b" }, { "name", "B" }, { "description", "b" }, { "references", DocList {} } },
                DocMap { { "phishingTypeId", "t-a" }, { "name", "A" }, { "description", "a" },
                    { "references", DocList {} } } });
        writeKind("knowledge_base/phishing_reasons.json", "phishingReasons",
            { DocMap { { "phishingReasonId", "r-1" }, { "name", "R" }, { "scope", "Subject" } } });
    }

private:
    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir_;
};

} // namespace hw::testing
