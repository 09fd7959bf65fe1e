#pragma once

#include <hge.h>

#include <map>

class hgeSprite;

// The program's own mouse cursor (the system one is hidden). It also keeps
// the mouse position for everybody: the player ship's top-left corner
// follows it. Homing missiles put target marks on their targets through it.
class Cursor
{
public:
    // The singleton, created on first use.
    static Cursor* instance();
    // Deletes the singleton when it exists.
    static void destroy();

    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Takes the sprite "cursor-default"; call once the global resource files
    // are loaded.
    void init();
    // The cursor at the mouse position, then the marks in ascending id order;
    // nothing while hidden.
    void render();
    // The centre of the player ship, at which enemies aim.
    void getUserCenter(float& x, float& y) const;
    // Where the player ship stands for its guns and muzzle flashes: the
    // mouse position, kept from running off the right and bottom edges by
    // the ship's size (no lower limits).
    void getShipPosition(float& x, float& y) const;
    // A mark with the same id moves instead of doubling.
    void addMark(int id, float x, float y);
    void removeMark(int id);
    // Puts the system pointer back where the level saved it.
    void restoreSavedPosition();

    // Read and written directly by their users.
    bool mVisible = true;
    // The mouse position in screen coordinates, copied from the engine every
    // logic pass.
    float mX = 0.0f;
    float mY = 0.0f;
    // Saved when the level opens its pause window.
    float mSavedX = 0.0f;
    float mSavedY = 0.0f;

private:
    struct Mark
    {
        int id;
        // The shared "cursor-mark" sprite.
        hgeSprite* sprite;
        float x;
        float y;
    };

    Cursor();
    ~Cursor();

    HGE* mHge;
    // Shared with the resource manager.
    hgeSprite* mSprite = nullptr;
    // The ship's size in the property table, found on the first
    // getUserCenter: every aiming enemy asks for the centre every frame.
    mutable const float* mUserWidth = nullptr;
    mutable const float* mUserHeight = nullptr;
    std::map<int, Mark> mMarks;
};
