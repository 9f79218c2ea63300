/*
 * Gives each throwable its effect on the boss and its own message to the hands on return.
 */
#include "Gameplay/Items/Throwables.h"

#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Player/PlayerPickup.h"

namespace salita {

void GarlicItem::Hit(ManananggalBoss& boss) {
    boss.TakeGarlicHit();
}

void GarlicItem::NotifyReturned(PlayerPickup& hands) {
    hands.NotifyGarlicReturned(*this);
}

void HolyWaterItem::Hit(ManananggalBoss& boss) {
    // Closes the test in ThrowableItem::OnTriggerEnter for the rest of this throw. The boss takes
    // the same hit as from garlic.
    isInFlight = false;
    boss.TakeGarlicHit();
}

void HolyWaterItem::NotifyReturned(PlayerPickup& hands) {
    hands.NotifyHolyWaterReturned(*this);
}

void SpearItem::Hit(ManananggalBoss& boss) {
    boss.TakeSpearHit();
}

void SpearItem::NotifyReturned(PlayerPickup& hands) {
    hands.NotifySpearReturned(*this);
}

}  // namespace salita
