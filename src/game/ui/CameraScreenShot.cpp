// The photo: one render of the camera after the frame's updates, read back and encoded as JPEG.
#include "CameraScreenShot.h"

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageCodec.h"

namespace game {

// Takes a photo in two stages: TakeShot switches the camera on and starts a routine, which
// renders, encodes and delivers the picture at the end of the frame. The camera's enabled flag
// links them, since OnDisable clears it and the routine then gives up.
void CameraScreenShot::TakeShot() {
    if (!currentCamera) {
        platform::Log::Warning("CameraScreenShot on '", Owner().name, "': no camera; no photo");
        return;
    }
    currentCamera->SetEnabled(true);
    StartRoutine(ShootAtEndOfFrame());
}

platform::Routine CameraScreenShot::ShootAtEndOfFrame() {
    co_await platform::WaitForEndOfFrame();
    platform::Camera* camera = currentCamera.Get();
    // The wait gives other code time to remove the camera or switch it off, so both are checked
    // again here.
    if (!camera || !camera->Enabled()) co_return;
    const platform::Bitmap picture = platform::Graphics::RenderCamera(*camera, resWidth, resHeight);
    const std::vector<std::uint8_t> jpeg = platform::ImageCodec::EncodeJpeg(picture, kJpegQuality);
    // The callback runs before the routine ends, so the bytes are valid only during the call
    // unless it copies them.
    if (onTakePhoto) onTakePhoto(jpeg);
    // The callback may have removed the camera.
    if (platform::Camera* still = currentCamera.Get()) still->SetEnabled(false);
}

void CameraScreenShot::OnDisable() {
    if (platform::Camera* camera = currentCamera.Get()) camera->SetEnabled(false);
}

LONGHAUL_REGISTER_TYPE(CameraScreenShot) {
    type.Base<platform::Behaviour>()
        .Field("currentCamera", &CameraScreenShot::currentCamera)
        .Field("resWidth", &CameraScreenShot::resWidth)
        .Field("resHeight", &CameraScreenShot::resHeight)
        .Operation("TakeShot", &CameraScreenShot::TakeShot);
}

}  // namespace game
