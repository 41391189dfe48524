#include "firebase_db.h"

namespace hw {

FirebaseDB &FirebaseDB::instance()
{
    static FirebaseDB db;
    return db;
}

void FirebaseDB::init(StoreBackend backend, bool cloudClientsReady)
{
    if (backend == StoreBackend::Cloud && !cloudClientsReady)
        throw NotInitialisedError("The cloud document client has not been initialised.");
    backend_ = backend;
    initialised_ = true;
}

void FirebaseDB::reset()
{
    backend_ = StoreBackend::Embedded;
    initialised_ = false;
}

} // namespace hw
