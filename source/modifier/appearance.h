#pragma once

#include "modifier/appearancelistener.h"

#include <memory>
#include <string>
#include <string_view>

// Anything that runs over time on an owner: a fade, a move, a timer, a
// behaviour, an explosion, a sliding box. The owner advances it once per
// frame and asks once per logic pass whether it has finished; a finishing
// appearance reports its end to its listener from inside isFinished.
class Appearance
{
public:
    Appearance() = default;
    Appearance(const Appearance&) = delete;
    Appearance& operator=(const Appearance&) = delete;
    virtual ~Appearance() = default;

    virtual void update(float dt) = 0;
    virtual void render() = 0;
    virtual void apply() = 0;
    virtual bool isFinished() = 0;
    // Takes the starting state from the target when a composite moves on to
    // this appearance.
    virtual void start() = 0;
    // The kind of appearance, used to find and remove it by name.
    virtual std::string_view getName() const { return mTypeName; }
    // Reaches its end at once where it has one to reach: an item flying to
    // a slot lands there. False for an appearance that has none (a fade, a
    // tooltip), which runs on.
    virtual bool land() { return false; }

    // Attaches arguments for the end report; an "actionId" entry becomes the
    // id. The arguments belong to the appearance until it reports them.
    void setParams(std::unique_ptr<AppearanceParams> params, AppearanceListener* listener);

    void setId(std::string id) { mId = std::move(id); }
    const std::string& getId() const { return mId; }
    void setListener(AppearanceListener* listener) { mListener = listener; }
    AppearanceListener* getListener() const { return mListener; }
    const AppearanceParams* getParams() const { return mParams.get(); }

protected:
    // The end reports. Each sends nothing without a listener; an empty id is
    // replaced by the class's own event name.
    void reportPlain(const std::string& defaultName);
    // The arguments when there are any (handed over once), else the name.
    void reportArgs(const std::string& defaultName);
    // onAction, then onFadeFinished, both with the same name.
    void reportFade(const std::string& defaultName);
    const std::string& eventName(const std::string& defaultName) const
    {
        return mId.empty() ? defaultName : mId;
    }

    std::string mTypeName;
    std::string mId;
    AppearanceListener* mListener = nullptr;
    std::unique_ptr<AppearanceParams> mParams;
};
