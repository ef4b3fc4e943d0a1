/*
 * Declares receivers that change how objects look when an event arrives. Each holds a list of
 * entries that pair an event name with a look, and EventSettings passes the names in that list to
 * the base class. Receive later compares the incoming name with the same entries. The first three
 * choose their object by handle, the last by tag.
 */
#pragma once

#include "base/math/Color.h"
#include "engine/render/textures/Sprite.h"
#include "engine/render/textures/Texture.h"
#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

// An action without a target object acts on the component's own.

/// Colours a sprite, a text, an image or the new particles of a system.
class SetColorOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(SetColorOnEvent, WiredReceiver);

public:
    struct sActions
    {
        static void Describe(TypeBuilder<sActions>& type);

        std::string inEventSetColor;
        // White is also what an action applies when its colour is left unset.
        Color colorToSet = Color::WHITE;
        Handle<SceneObject> targetObject;
    };

    static void Describe(TypeBuilder<SetColorOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    // The member pointer says which string of each action is an event name. An event name added to
    // sActions must be listed here too.
    Settings EventSettings() override { return SettingsOf(_actions, {&sActions::inEventSetColor}); }

    // Order matters: actions for the same event run from first to last.
    std::vector<sActions> _actions;
};

// Puts a sprite on a sprite renderer, an image or both, and leaves their colour as it is.
class SetSpriteOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(SetSpriteOnEvent, WiredReceiver);

public:
    struct sActions
    {
        static void Describe(TypeBuilder<sActions>& type);

        std::string inEventSetSprite;
        // May be empty, and is then still handed to the renderer or image.
        Ref<Sprite> spriteToSet;
        Handle<SceneObject> targetObject;
    };

    static void Describe(TypeBuilder<SetSpriteOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    Settings EventSettings() override { return SettingsOf(_actions, {&sActions::inEventSetSprite}); }

    std::vector<sActions> _actions;
};

/// Changes a texture of a mesh's own material.
class SetTextureOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(SetTextureOnEvent, WiredReceiver);

public:
    struct sActions
    {
        static void Describe(TypeBuilder<sActions>& type);

        std::string inEvent;
        Ref<Texture> texture;
        /// The name of the shader's property.
        std::string shaderId = "_MainTex";
        Handle<SceneObject> targetObject;
    };

    static void Describe(TypeBuilder<SetTextureOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    Settings EventSettings() override { return SettingsOf(_actions, {&sActions::inEvent}); }

    std::vector<sActions> _actions;
};

/// Gives every active object of a tag a sprite and a colour.
class ChangeSpriteFromTagOnEvent final : public WiredReceiver
{
    DECLARE_TYPE(ChangeSpriteFromTagOnEvent, WiredReceiver);

public:
    // The look for one tag. Both sprite and colour are applied each time, so neither can be left
    // out to keep what the object has.
    struct TagSprite
    {
        static void Describe(TypeBuilder<TagSprite>& type);

        std::string tag;
        Ref<Sprite> sprite;
        Color color = Color::WHITE;
    };

    // One event with the looks it applies, so a single event can restyle several tags at once.
    struct TagEvent
    {
        static void Describe(TypeBuilder<TagEvent>& type);

        std::string inEvent;
        std::vector<TagSprite> tagInfo;
    };

    static void Describe(TypeBuilder<ChangeSpriteFromTagOnEvent>& type);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    // Only the outer entries carry event names; the tags in tagInfo are no events.
    Settings EventSettings() override { return SettingsOf(_events, {&TagEvent::inEvent}); }

    std::vector<TagEvent> _events;
};

} // namespace Halberd
