#pragma once

#include "core/controller.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace hw {

class AnswersController;
class EmailsController;
class Navigation;
class NoticeQueue;
class PhishingReasonController;
class PhishingTypeController;
class UserController;

// What happens once the player has answered an e-mail: the answer is scored against the
// e-mail and the knowledge base, stored, added to the player's progress and, when that
// lifts the player a level, the catalogue and the answers follow the new level. The page
// shows the answer's score, then the next-level page (nextLevelRoute) replaces every page.
class AnswerFlow : public Controller {
    Q_OBJECT
public:
    // The catalogue and the answers are made at their first use, like this controller; the
    // two functions find them.
    struct Collaborators {
        UserController &users;
        std::function<EmailsController &()> emails;
        std::function<AnswersController &()> answers;
        PhishingReasonController &reasons;
        PhishingTypeController &types;
        NoticeQueue &notices;
        Navigation &navigation;
    };

    explicit AnswerFlow(Collaborators collaborators)
        : with_(std::move(collaborators))
    {
    }

    // The verdict given on the e-mail page (a count-down that runs out says legitimate).
    // Returns {submitted, score, stored, levelUp, level, and nextLevelRoute on a level up};
    // submitted is false, and nothing is written, when the e-mail is not in the catalogue or
    // nobody is signed in.
    Q_INVOKABLE QVariantMap submitFromEmailPage(const QString &emailId, bool isPhishing, int duration);
    // The zones, reasons and types chosen on the answer page, which always say phishing.
    Q_INVOKABLE QVariantMap submitFromAnswerPage(const QString &emailId, int duration);

    // Each name once, at its first position.
    [[nodiscard]] static QStringList withoutRepeats(const QStringList &names);

private:
    enum class Origin { EmailPage, AnswerPage };
    QVariantMap submit(const QString &emailId, int duration, Origin origin);

    Collaborators with_;
};

} // namespace hw
