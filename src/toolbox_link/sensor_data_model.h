#pragma once

#include <QString>

namespace hw {

// The description of one toolbox sensor, in the order the toolbox stores it.
struct SensorDataModel {
    QString sensorId;
    QString name;
    QString description;
    QString minValue;
    QString maxValue;
    QString valueType;
    QString flag;
    // Entries "threat id,weight" separated by ";"; the ids belong to the toolbox.
    QString threatsImpact;
};

// The game's anti-phishing sensor. The toolbox knows it by these exact texts.
inline SensorDataModel hookwardenSensor()
{
    return {
        QStringLiteral("123e4567-e89b-42d3-a456-556642440sdk-m01"),
        QStringLiteral("Hookwarden"),
        QStringLiteral("The anti-phishing score presents how good an user can identify a phishing email attack. "
                       "The higher score is the better!"),
        QStringLiteral("0"),
        QStringLiteral("100"),
        QStringLiteral("double"),
        QStringLiteral("1"),
        QStringLiteral("f7742d4c-2cfa-4c61-874e-fb8c38ef7d14,High;7cf1c9a8-fe8d-4ff7-be51-25e401537e11,Medium;"
                       "f1836c07-0bf8-49ab-831a-61026c7ce0d3,Medium;f1836c07-0bf8-49ab-831a-61026c7ce0d1,Medium;"
                       "1f3eff0a-1817-4ede-aef7-8c836aecc1c1,Low"),
    };
}

// How the toolbox starts the game and how the game starts the toolbox: Android package,
// Android activity and Windows program, separated by ";".
inline const QString pluginExecutor
    = QStringLiteral("com.quellmark.hookwarden;com.quellmark.hookwarden.MainActivity;TODO");
inline const QString masterExecutor
    = QStringLiteral("cybertolvextoolbox.tolvex_toolbox;cybertolvextoolbox.tolvex_toolbox.MainActivity;TODO");

} // namespace hw
