#pragma once

// Adds every subsystem's extension of the main window, once per process.
void registerSubsystems();
