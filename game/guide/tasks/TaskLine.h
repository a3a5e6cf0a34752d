#pragma once

#include <string>

// The progress line of the interactions panel ("Items Collected: 2 / 3"), shown with `text`.
void ShowTaskLine(const std::string& text);
