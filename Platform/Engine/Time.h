#pragma once

/// The clocks, in seconds. Game time follows the time scale and is clamped after a stall; real time never is.
namespace salita::Time {

constexpr float PhysicsStep = 1.0f / 60;

float Delta();
float RealDelta();
double Now();
double RealNow();

/// The game's one pause: at 0, frames run and physics steps do not.
float Scale();
void SetScale(float scale);

}  // namespace salita::Time
