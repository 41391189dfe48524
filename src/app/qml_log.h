#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hw {

// The debug log for pages: a line written here reads like every other line of the game
// ("category: line") and reaches the same listeners, which console.log does only when Qt's
// handler is installed.
class QmlLog : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugLog)
    QML_SINGLETON
public:
    explicit QmlLog(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    Q_INVOKABLE static void write(const QString &category, const QString &line);
};

} // namespace hw
