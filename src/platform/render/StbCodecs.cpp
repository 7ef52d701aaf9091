// stb_image and stb_image_write themselves, apart from the codec so that the sanitizer build can
// treat them as the outside code they are.

// Only the formats the game stores: stb's other decoders accept almost any bytes as an image
// (a few bytes pass for a huge TGA), which untrusted files must not reach.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
