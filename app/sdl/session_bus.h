#pragma once

// Keeps SDL from having a session bus started for the program where its environment names none.
// To be called before SDL starts, and before any other thread of the program reads the
// environment.
void name_no_session_bus_to_start();
