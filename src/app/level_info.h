#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace hw {

// The level table (game/levels.h) for pages: Levels.countDown(level),
// Levels.asks(level, Levels.Reasons) and the rest.
class LevelInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Levels)
    QML_SINGLETON
    Q_PROPERTY(int highest READ highest CONSTANT)
public:
    // The questions, as the table orders them.
    enum Question { Verdict, Zones, Reasons, Types };
    Q_ENUM(Question)

    explicit LevelInfo(QObject *parent = nullptr);

    [[nodiscard]] static int highest();
    Q_INVOKABLE static bool exists(int level);
    // The e-mail page's count-down, in seconds.
    Q_INVOKABLE static int countDown(int level);
    Q_INVOKABLE static bool asks(int level, hw::LevelInfo::Question question);
    Q_INVOKABLE static QString nameKey(int level);
    // The level's fill, which carries white text.
    Q_INVOKABLE static QColor colour(int level);
    // The level's colour for text and marks drawn straight on the page of that theme.
    Q_INVOKABLE static QColor colourOnPage(int level, bool darkTheme);
    Q_INVOKABLE static QString questionKey(hw::LevelInfo::Question question);
};

} // namespace hw
