#pragma once
// What the movie needs of its streaming sound: a stream head, then one block per frame.
namespace brv {

class TBitsEngine;

class TFlashStreamSound {
  public:
    virtual ~TFlashStreamSound() = default;
    virtual int StreamMinVersion() const = 0;
    // Writes the SoundStreamHead2 tag for the movie's frame rate and prepares the blocks.
    virtual void WriteStreamHead(TBitsEngine& be, double frameRate) = 0;
    // The first frame (0-based) that carries a block.
    virtual int StreamStartFrame() const = 0;
    // Writes the SoundStreamBlock of the next frame (nothing once the sound has ended).
    virtual void WriteStreamBlock(TBitsEngine& be) = 0;
};

}  // namespace brv
