/*
 * Plays a boss fight as a child would. Fight loops until the creature or Dude is beaten: on each
 * pass Intentions looks at the scene and plans presses ahead of time, then Dodge or Attack carries
 * out at most one that is due. Dodging goes first, and an attack due in the same pass stays
 * planned for a later one. TriesToWin wraps such fights in respawns.
 */
#include "Playthroughs/FightSteps.h"

#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Items/ThrowableItem.h"

namespace salita {
namespace {

constexpr float LongestFight = 240;  // game seconds
constexpr float StepBack = 0.5f;     // seconds of holding the button that walks away

/// Garlic, holy water or a spear is back in his hand, or he shoots.
bool IsReady(Player& game, std::string_view button) {
    const auto isOnItsWay = [](const ThrowableItem* thing) { return thing->IsInFlight(); };
    return game.CanTap(button) && std::ranges::none_of(FindAll<ThrowableItem>(), isOnItsWay);
}

/// Whether a press planned for `at` is due, in which case it is no longer planned.
bool IsDue(std::optional<double>& at, double now) {
    if (!at || now < *at) return false;
    at.reset();
    return true;
}

/// The child's plans: what it has seen, and when it will press for it.
class Intentions {
public:
    Intentions(Child& child, std::string_view weapon) : child(child), button(weapon) {}

    void Notice(Player& game, double now) {
        if (child.dodge == Child::Dodge::AtRandom) {
            if (!dodgeAt) dodgeAt = now + child.Roll(child.jumps);
        } else {
            NoticeShots(game, now);
        }
        if (!IsReady(game, button)) {
            attackAt.reset();
        } else if (!attackAt) {
            // The later of two moments: a reaction after the weapon is ready, or the rolled pace
            // after the last attack. Last attack at 10, ready at 11 and a roll of 2 give
            // max(11.45, 12) = 12.
            attackAt = std::max(now + Child::Reaction, lastAttack + child.Roll(child.pace));
        }
    }

    bool WantsToDodge(double now) { return IsDue(dodgeAt, now); }

    bool WantsToAttack(double now) {
        if (!IsDue(attackAt, now)) return false;
        lastAttack = now;
        return true;
    }

private:
    void NoticeShots(Player& game, double now) {
        const Vec2 dude = game.Dude().Position();
        for (ManananggalProjectile* shot : FindAll<ManananggalProjectile>()) {
            if (std::ranges::find(seen, Ref(shot)) != seen.end()) continue;
            // Not marked as seen, so a far shot is looked at again on later passes until it comes
            // within 4.5 units.
            if (child.dodge == Child::Dodge::Jump && Distance(shot->Position(), dude) > Child::SeesDangerAt) continue;
            seen.emplace_back(shot);
            if (!dodgeAt) dodgeAt = now + Child::Reaction;
        }
    }

    Child& child;
    std::string_view button;
    std::optional<double> attackAt;
    std::optional<double> dodgeAt;
    // So far back that the first attack waits for the reaction alone.
    double lastAttack = -1e9;
    std::vector<Ref<ManananggalProjectile>> seen;
};

void Dodge(Player& game, Child::Dodge how) {
    if (how != Child::Dodge::StepBack) return game.Tap("Jump");
    game.Press("Left", StepBack);
    game.RunUntil([] { return FindFirst<ManananggalProjectile>() == nullptr; }, 1);
    game.Press("Right", StepBack);
}

void Attack(Player& game, Child& child, std::string_view button) {
    // With missEvery 3, throws 3, 6 and 9 go astray. At 0 the check stops before the remainder,
    // which would divide by zero.
    const bool goesAstray = child.missEvery > 0 && ++child.throws % child.missEvery == 0;
    if (!goesAstray) return game.Tap(button);
    game.Tap("Left");
    game.Tap(button);
    game.Tap("Right");
}

}  // namespace

bool Fight(Player& game, Child& child, std::string_view button, const Boss& creature) {
    Intentions intentions(child, button);
    const double start = Time::Now();
    // The creature's health is looked at before the Respawn button, so if both fall in one frame
    // the child has won.
    while (creature.CurrentHealth() > 0) {
        if (game.CanTap("Respawn")) return false;
        const double now = Time::Now();
        if (now - start > LongestFight) game.Fail("the fight goes on and on");

        intentions.Notice(game, now);
        if (child.dodge != Child::Dodge::Never && intentions.WantsToDodge(now) && game.CanTap("Jump")) {
            Dodge(game, child.dodge);
        } else if (intentions.WantsToAttack(now)) {
            Attack(game, child, button);
        } else {
            // Lets the clock move on; without it nothing planned would ever come due.
            game.Frame();
        }
    }
    return true;
}

int TriesToWin(Player& game, int mostTries, const std::function<bool()>& play) {
    int tries = 1;
    for (; tries <= mostTries && !play(); ++tries) {
        game.Tap("Respawn");
        game.Run(1);
    }
    return tries;
}

}  // namespace salita
