// hookwarden-translation-compiler: the build step that turns a language's Linguist file, the
// form translators edit, into the compiled table the game reads at start.
//   hookwarden-translation-compiler IN.ts LANGUAGE OUT.table
#include "i18n/compiled_table.h"
#include "i18n/ts_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "hookwarden-translation-compiler: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: hookwarden-translation-compiler IN.ts LANGUAGE OUT.table"));
    const QString &input = args.at(1);
    const QString &code = args.at(2);
    const QString &output = args.at(3);

    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return fail(input + QStringLiteral(": ") + in.errorString());
    QByteArray table;
    try {
        const hw::LanguageTable parsed = hw::parseTsFile(in.readAll(), code);
        table = hw::compileTable(parsed);
        // The build refuses a table that would not read back as its file says.
        const hw::LanguageTable readBack = hw::readCompiledTable(table, code);
        if (readBack.keys != parsed.keys || readBack.texts != parsed.texts)
            return fail(input + QStringLiteral(": the compiled table does not read back as the file"));
    } catch (const std::runtime_error &e) {
        return fail(input + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(table) != table.size() || !out.commit())
        return fail(output + QStringLiteral(": ") + out.errorString());
    return 0;
}
