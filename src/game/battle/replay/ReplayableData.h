#pragma once

#include "base/math/Vector.h"
#include "base/object/Handle.h"
#include "base/object/Ref.h"

#include <string>
#include <vector>

namespace Halberd {

/// The id of a track or an entity, from its name. Stable for the life of the process, and beyond.
int ReplayTextHash(std::string_view text);

/// How a replay shows a value: an int in decimal, a float with up to seven significant digits, a text as itself, a
/// vector as "(x, y, z)" with one decimal each.
std::string ReplayValueText(int value);
std::string ReplayValueText(float value);
std::string ReplayValueText(const std::string& value);
std::string ReplayValueText(Vector3 value);

/// One track of a replay: the changes of one value, each stamped with the frame it was recorded at, which the track
/// can be moved back and forth over.
class IReplayableData : public Object
{
public:
    virtual const std::string& name() const = 0;
    virtual int id() const = 0;
    virtual const std::vector<int>& frames() const = 0;
    virtual int currentFrame() const = 0;

    /// Follows the recording timeline: the track goes back to its newest value, and stamps what comes next with
    /// `frameCount`.
    virtual void UpdateFrame(int frameCount) = 0;
    virtual void ReplayTo(int frame) = 0;

    /// Forgets every entry; the frame stays.
    virtual void Reset() = 0;
    virtual std::string currentStringValue() const = 0;

    /// The text of the value at a frame, without moving the track.
    virtual std::string ToStringAt(int frame) = 0;
    virtual void Dispose() = 0;
};

/// A track of values of type T, kept as the deltas between them. A subclass says how a delta is applied and undone.
template <class T>
class AbstractReplayableData : public IReplayableData
{
public:
    const std::string& name() const override { return _name; }
    int id() const override { return _id; }
    const std::vector<int>& frames() const override { return _frames; }
    int currentFrame() const override { return _currentFrame; }
    const std::vector<T>& deltas() const { return _deltas; }
    const T& currentValue() const { return _currentValue; }
    std::string currentStringValue() const override { return ReplayValueText(_currentValue); }

    void AddDelta(const T& delta)
    {
        if (_currentFrameIndex != _entryCount) {
            ReplayTo(_frames.back());
        }
        _frames.push_back(_currentFrame);
        _deltas.push_back(delta);
        ++_entryCount;
        ++_currentFrameIndex;
        _currentValue = Do(delta, _currentValue);
    }

    void UpdateFrame(int frameCount) override
    {
        if (_currentFrameIndex != _entryCount) {
            ReplayTo(_frames.back());
        }
        _currentFrame = frameCount;
    }

    void ReplayTo(int frame) override { MoveTo(frame, true); }
    T ValueAt(int frame) { return MoveTo(frame, false); }
    std::string ToStringAt(int frame) override { return ReplayValueText(ValueAt(frame)); }

    /// Shows the value after every entry whose frame is at most `frame`; before the first entry, the value that the
    /// track started with.
    T MoveTo(int frame, bool applyResult)
    {
        if (frame == _currentFrame) {
            return _currentValue;
        }
        const bool isForward = frame > _currentFrame;
        if ((isForward && _currentFrameIndex == _entryCount) || (!isForward && _currentFrameIndex == -1)) {
            return _currentValue;
        }
        T value = _currentValue;
        int index = _currentFrameIndex;
        if (isForward) {
            while (index < _entryCount && _frames[index + 1] <= frame) {
                value = Do(_deltas[index + 1], value);
                ++index;
            }
        } else {
            while (index != -1 && _frames[index] > frame) {
                value = Undo(_deltas[index], value);
                --index;
            }
        }
        if (applyResult) {
            _currentFrameIndex = index;
            _currentValue = value;
            _currentFrame = frame;
        }
        return value;
    }

    void Reset() override
    {
        _frames.clear();
        _deltas.clear();
        _entryCount = -1;
        _currentFrameIndex = -1;
        _currentValue = T();
    }

    void Dispose() override
    {
        _frames.clear();
        _deltas.clear();
        _entryCount = -1;
        _currentFrameIndex = -1;
    }

protected:
    explicit AbstractReplayableData(std::string trackName) : _name(std::move(trackName)), _id(ReplayTextHash(_name)) {}

    virtual T Do(const T& delta, const T& value) const = 0;
    virtual T Undo(const T& delta, const T& value) const = 0;

    /// The value the track starts from, which no entry records.
    void SetInitialValue(const T& value) { _currentValue = value; }
    void SetId(int trackId) { _id = trackId; }

private:
    /// The index of the last entry, and of the last one applied to the value: -1 when there is none.
    int _entryCount = -1;
    int _currentFrameIndex = -1;
    T _currentValue = T();
    std::vector<int> _frames;
    std::vector<T> _deltas;
    std::string _name;
    int _id;
    int _currentFrame = 0;
};

/// A track whose deltas add up.
template <class T>
class AdditiveReplayableData : public AbstractReplayableData<T>
{
protected:
    explicit AdditiveReplayableData(std::string trackName) : AbstractReplayableData<T>(std::move(trackName)) {}

    T Do(const T& delta, const T& value) const override { return value + delta; }
    T Undo(const T& delta, const T& value) const override { return value - delta; }
};

class ReplayableInteger final : public AdditiveReplayableData<int>
{
public:
    explicit ReplayableInteger(std::string trackName) : AdditiveReplayableData(std::move(trackName)) {}
};

class ReplayableFloat final : public AdditiveReplayableData<float>
{
public:
    explicit ReplayableFloat(std::string trackName) : AdditiveReplayableData(std::move(trackName)) {}
};

class ReplayableVector3 final : public AdditiveReplayableData<Vector3>
{
public:
    explicit ReplayableVector3(std::string trackName) : AdditiveReplayableData(std::move(trackName)) {}
};

} // namespace Halberd
