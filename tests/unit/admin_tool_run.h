#pragma once

// hookwarden-admin run in-process, for the tool's tests.
#include "commands.h"
#include "tool_io.h"

#include <QBuffer>
#include <QFile>

namespace hw::testing {

struct ToolOutcome {
    int status = -1;
    QString out;
    QString err;
};

// The tool in-process, wired as its executable wires it.
inline ToolOutcome runTool(const QStringList &arguments, const QByteArray &input = {}, bool errIsTerminal = false)
{
    ToolOutcome o;
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    const admintool::ToolIo io { out, err, in, false, errIsTerminal };
    o.status = admintool::runTool(QStringList { QStringLiteral("hookwarden-admin") } + arguments, io);
    out.flush();
    err.flush();
    return o;
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace hw::testing
