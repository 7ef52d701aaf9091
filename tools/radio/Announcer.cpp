// Six lines a language: idents, a greeting, road and traffic jokes, and what comes next.
#include "Announcer.h"

namespace radio {

// Hands out one table of programmes, English first and Brazilian Portuguese second, built on the
// first call and shared by reference after that. Each entry joins a folder and the espeak-ng voice
// settings with its spoken lines. The first and last lines of both are idents, marked true to go
// over the jingle, and the four between are marked false.
const std::vector<Programme>& Programmes() {
    // A local static is built once, even when several threads make the first call, and lives until
    // the program ends, so references into it stay valid. The values follow the member order of
    // Programme: speed comes before pitch, and since both are plain integers, swapping 158 and 42
    // would still compile.
    static const std::vector<Programme> programmes{
        {"En",
         "en-us",
         158,
         42,
         {
             {"You're listening to Longhaul FM. Music for the long road, from the first mile to "
              "the last delivery.",
              true},
             {"Good morning, drivers! Coffee in the cup holder, sun on the windshield, and a full "
              "day of jobs ahead. Let's roll!",
              false},
             {"Traffic update: the ring road is moving slower than a tractor in a hay field. "
              "Good time to check your mirrors, and your patience.",
              false},
             {"The weather desk says the roads are dry, the coffee is hot, and the speed "
              "cameras are wide awake. Two out of three isn't bad!",
              false},
             {"Next up, more music from Zorvane. Turn it up, and keep it between the lines.",
              false},
             {"Longhaul FM, the station that never hits the brakes. Stay with us, another song "
              "is coming right up.",
              true},
         }},
        {"Pt",
         "pt-br",
         150,
         46,
         {
             {"Você está ouvindo a Longhaul FM. A trilha sonora de quem vive na estrada, do "
              "primeiro quilômetro até a última entrega.",
              true},
             {"Boa noite, pessoal da estrada! O sol já foi embora, mas a gente continua aqui, "
              "fazendo companhia até a próxima parada.",
              false},
             {"Informe do trânsito: a marginal está tão parada que deu tempo de fazer amizade "
              "com o motorista do lado. Paciência e seta ligada, hein!",
              false},
             {"Dizem que caminhoneiro nunca se perde, só pega o caminho mais bonito. E com essa "
              "trilha, quem liga pra uma volta a mais?",
              false},
             {"E agora, mais um som do Zorvane pra acompanhar a sua viagem. Aumenta o volume aí!",
              false},
             {"Longhaul FM, a rádio que não pisa no freio. Fica com a gente, que vem mais música "
              "por aí.",
              true},
         }},
    };
    return programmes;
}

}  // namespace radio
