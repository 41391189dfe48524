#pragma once

#include "models/email_model.h"

#include <QString>

#include <vector>

namespace hw {

// The order in which a player meets the e-mails of the mailbox. Phishing and legitimate
// e-mails are spread evenly, in the catalogue's proportion, so that any ten e-mails in a
// row hold that proportion within one e-mail, and pressing the same verdict ten times
// cannot pass a level. The order is the player's own and the same at every delivery: each
// kind is sorted by a digest of the player and the e-mail's id, and the spacing starts at a
// point of the player's, so the list never jumps between visits and an e-mail that joins
// the catalogue leaves the others of its kind in their order.
std::vector<EmailModel> mailboxOrder(std::vector<EmailModel> emails, const QString &player);

} // namespace hw
