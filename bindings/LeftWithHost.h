// What scripts own with the host and may leave behind when they stop: their avionics hooks and
// devices, and the menu items they bound to commands. Core's stop of the scripts releases them with
// the host after every script's XPluginStop and before the table lets the scripts' rows go.
#pragma once

void SC_ReleaseLeftAvionics();
void SC_ReleaseLeftCommandItems();
