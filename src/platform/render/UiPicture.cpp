// Decoding through the image codec, kept through the run-time textures.
#include "UiPicture.h"

#include "ImageCodec.h"
#include "RuntimeTextures.h"

namespace platform {

bool UiPicture::Show(Image& image, const std::string& textureName,
                     std::span<const std::uint8_t> encoded, int maxSide) {
    std::optional<Bitmap> picture = ImageCodec::Decode(encoded, maxSide);
    if (!picture) return false;
    RuntimeTextures::Set(textureName, std::move(*picture));
    image.sprite = textureName;
    image.color = Color{1, 1, 1, 1};
    return true;
}

}  // namespace platform
