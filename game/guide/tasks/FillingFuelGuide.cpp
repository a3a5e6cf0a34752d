/*
 * Counts progress up on a repeating timer and prints each value; the hundredth call comes about
 * 10.9 s after the start, cancels the timer and advances the guide.
 */
#include "game/guide/tasks/FillingFuelGuide.h"

#include <string>

#include "game/guide/GameGuide.h"
#include "game/guide/tasks/TaskLine.h"

void FillingFuelGuide::Start() {
    InvokeRepeating(&FillingFuelGuide::Fueling, 1.0, 0.1);
}

void FillingFuelGuide::Fueling() {
    ++progress;
    ShowTaskLine("Fueling Progress " + std::to_string(progress) + "%");
    if (progress == 100) {
        CancelInvoke(&FillingFuelGuide::Fueling);
        GameGuide::Instance().NextStep();
    }
}
