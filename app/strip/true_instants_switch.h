// The check box 真の時刻 of the strip: when ticked, both lists and the grid's
// marks show the true instants instead of the traditional ones. Its state is
// kept across runs.
#pragma once

#include "app/toolkit/toolkit.h"

// Takes up the state kept from the last run and ticks the box to match; the
// window calls it once, before its first drawing.
void Load_True_Instants_Switch();

// Procedure of the check box: takes up its state, keeps it for the next run
// and shows every view again. Should the true instants fail, the message line
// says so and the traditional ones stay.
void switch_true_instants(WSCbase* w);
