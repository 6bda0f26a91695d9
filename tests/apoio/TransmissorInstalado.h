#pragma once
// The test transmitter installed for one test: "vextor.ini" in the start-up folder (the default
// system folder) naming a folder "Vextor/" that holds a copy of the test library and the
// "transmissor.ini" that sets its answer.
//
//   TransmissorInstalado vextor(pasta.Inicial());
//   vextor.Responder(2);          // delivered late: the receipt carries a fine notice

#include <filesystem>
#include <fstream>
#include <string>

class TransmissorInstalado {
public:
    explicit TransmissorInstalado(const std::string& inicial, const std::string& versao = "200502",
                                  const std::string& origem = "A")
        : inicial_(inicial), pasta_(inicial + "/Vextor")
    {
        std::filesystem::create_directories(pasta_);
        // A new file, never rewritten in place: a library loaded before may still be mapped.
        std::filesystem::remove(pasta_ + "/TORVA21.DLL");
        std::filesystem::copy_file(KIRU_TRANSMISSOR_TESTE, pasta_ + "/TORVA21.DLL");
        std::ofstream(inicial_ + "/vextor.ini", std::ios::binary)
            << "[Vextor]\r\nPath=" << pasta_ << "\r\nversao=" << versao << "\r\nOrigem=" << origem << "\r\n";
        Responder(0);
    }

    // The library's result (0, 2 or another value), the receipt's gateway flag and its text.
    void Responder(int resultado, const std::string& gateway = "1", const std::string& mensagem = "")
    {
        std::ofstream ini(pasta_ + "/transmissor.ini", std::ios::binary);
        ini << "[Transmissor]\r\nResultado=" << resultado << "\r\nGateway=" << gateway << "\r\n";
        if (!mensagem.empty())
            ini << "Mensagem=" << mensagem << "\r\n";
    }

    void Desinstalar() const { std::filesystem::remove(inicial_ + "/vextor.ini"); }
    const std::string& Pasta() const { return pasta_; }

private:
    std::string inicial_;
    std::string pasta_;
};
