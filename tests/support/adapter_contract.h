#pragma once

// What every document store back end must do, written once and run against each back end.
#include "data/firestore_adapter.h"

#include <QObject>

#include <functional>
#include <memory>

namespace hw::testing {

// One back end under test, on a fresh, empty store.
class ContractBackend {
public:
    enum class WriteFault { DiskFull, ReadOnly };

    virtual ~ContractBackend() = default;
    virtual FirestoreAdapter &adapter() = 0;
    // Writes a whole document as an operator would: the game never writes e-mails or the
    // knowledge base, and tests need documents the game would never write.
    virtual void putDocument(const QString &collection, const QString &key, const DocMap &body) = 0;
    virtual std::optional<DocMap> document(const QString &collection, const QString &key) = 0;
    // From now on the store refuses writes; false when this back end cannot arrange that.
    virtual bool refuseWrites(WriteFault fault) = 0;
    // True when store order is the order in which documents were first written.
    [[nodiscard]] virtual bool keepsWriteOrder() const = 0;

    // Where back ends differ by design (the desktop column of the store's tables).
    struct Semantics {
        // Every query delivers again after a change; otherwise only the current-user query
        // does, and a list is read once, when it is subscribed to.
        bool liveLists = true;
        // E-mails newest "lastUpdated" first; otherwise oldest first.
        bool emailsNewestFirst = true;
        // The three writes that return at once reach the store later: a refusal is logged
        // then, and the call itself does not fail.
        bool writesConfirmLater = false;
    };
    [[nodiscard]] virtual Semantics semantics() const { return {}; }
    // Waits until the writes that returned at once have reached the store.
    virtual void settle() { }
};

class AdapterContract : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<ContractBackend>()>;
    explicit AdapterContract(Factory factory)
        : factory_(std::move(factory))
    {
    }

private slots:
    void init();
    void cleanup();

    void emailsSelectedAndOrdered();
    void unreadableEmailIsLeftOut();
    void usersOrderedByLevelThenScore();
    void answersOfOnePlayerAtOneLevel();
    void knowledgeBaseInStoreOrder();
    void currentUserPassesThroughCallback();
    void unreadableDocumentFailsDelivery_data();
    void unreadableDocumentFailsDelivery();
    void liveQueriesDeliverAgain_data();
    void liveQueriesDeliverAgain();
    void unrelatedWritesDeliverNothing_data();
    void unrelatedWritesDeliverNothing();
    void cancelledStreamsDeliverNothing();
    void newBindingReplacesOld();
    void cancellingInsideDelivery();
    void writesStoreWhatTheySay();
    void updateUserOfMissingDocumentFails();
    void failedWrites_data();
    void failedWrites();
    void boardsFilterBoundAndRank_data();
    void boardsFilterBoundAndRank();
    void boardFollowsTheViewersOwnWrites();

private:
    FirestoreAdapter &adapter() { return backend_->adapter(); }

    Factory factory_;
    std::unique_ptr<ContractBackend> backend_;
};

} // namespace hw::testing
