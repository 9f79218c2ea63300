#pragma once

#include "Gameplay/Items/ThrowableItem.h"

namespace salita {

class GarlicItem : public ThrowableItem {
    void Hit(ManananggalBoss& boss) override;
    void NotifyReturned(PlayerPickup& hands) override;
};

/// Unlike the other two, it cannot hit a second time on its way back.
class HolyWaterItem : public ThrowableItem {
    void Hit(ManananggalBoss& boss) override;
    void NotifyReturned(PlayerPickup& hands) override;
};

class SpearItem : public ThrowableItem {
    void Hit(ManananggalBoss& boss) override;
    void NotifyReturned(PlayerPickup& hands) override;
};

}  // namespace salita
