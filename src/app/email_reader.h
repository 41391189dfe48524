#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace hw {

// What the e-mail reader asks of C++: the player-profile substitution and the HTML body
// made safe to draw. Pages pass the e-mail and user maps they already hold.
class EmailReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit EmailReader(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // The text (subject or plain body) addressed to the player.
    Q_INVOKABLE static QString personalise(const QString &text, const QVariant &email, const QVariant &user);
    // The e-mail's HTML addressed to the player and prepared for the renderer: nothing in it
    // can fetch anything, and it fits width. "Show me" passes the texts to mark (a list of
    // {text, label, current}) and asks for each link's real address after its text.
    Q_INVOKABLE static QString bodyHtml(const QString &html, const QVariant &email, const QVariant &user,
        int width = 320, const QVariant &marks = {}, bool showLinkTargets = false);
    // Text with its addresses and domains kept from breaking across lines.
    Q_INVOKABLE static QString wholeAddresses(const QString &text);
    // What "Show me" points out on the e-mail, for the answer given (a map, or undefined):
    // a list of {zone, kind, title, description, anchors, found} in the reader's order;
    // found is undefined where the answer's level did not ask.
    Q_INVOKABLE static QVariantList flags(const QVariant &email, const QVariant &answer);
    // A body (HTML or plain) larger than the game lays out; the reader shows a notice instead.
    Q_INVOKABLE static bool bodyTooLarge(const QString &body);
    // {name, email} of the identity the e-mail is shown to, or undefined when it is shown as
    // stored.
    Q_INVOKABLE static QVariant playerIdentity(const QVariant &user);
    // Writes the e-mail record's text form to the debug log.
    Q_INVOKABLE static void logRecord(const QVariant &email);
};

} // namespace hw
