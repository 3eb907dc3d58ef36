#pragma once
// Lets the queued Qt events and window messages run, a round at a time: a
// message handled in one round may post the next.
void settle(int rounds = 5);
