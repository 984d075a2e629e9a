#pragma once

#include <cstdint>

class clsCandidate;
class StateTable;

// The candidate's position on an issue by its number 1..5; 0 otherwise.
std::uint8_t IssuePosition(const clsCandidate& candidate, int issueNumber);

// On how many of the five issues the candidate's position is at least the
// state's concern with it; a concern of 0 is met by any position.
int IssuesMet(const clsCandidate& candidate, const StateTable& States, int state);
