#pragma once

class clsCandidate;
class StateTable;

// On how many of the five issues the candidate's position is at least the
// state's concern with it; a concern of 0 is met by any position.
int IssuesMet(const clsCandidate& candidate, const StateTable& States, int state);
