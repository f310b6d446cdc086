#pragma once

// What the connected user may not do on a screen, as the database judges it.
struct PermissionFlags {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the flags of the session's user; each is set exactly when its database
// function returns 1 (null counts as 0). Database errors reach the caller.
PermissionFlags readPermissionFlags();
