#include "game/blob/Blob.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/data/BlobData.h"
#include "game/pools/BlobsPooler.h"
#include "game/pools/FxPooler.h"

namespace Game {

void Blob::SetPooled(bool pooled) {
    _pooled = pooled;
    if (pooled) OnPooled.invoke();
}

void Blob::RegisterPooler(BlobsPooler* pooler) { _pooler = pooler; }

void Blob::RegisterFxPooler(FxPooler* fxPooler) { _fxPooler = fxPooler; }

void Blob::UpdateMass() {
    if (_rigidbody2D && _blobData) _rigidbody2D->setMass(_blobData->Mass());
}

void Blob::Awake() { _rigidbody2D = getComponent<engine::Rigidbody2D>(); }

void Blob::Start() { UpdateMass(); }

}  // namespace Game
