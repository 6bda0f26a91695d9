/*
 * Configures the shared single-record repository for the simplified model's income and tax paid,
 * adding no behaviour of its own.
 */
#include "store/rendimpostopago/RepositorioRendImpostoPagoXML.h"

#include "store/comum/TipoCache.h"

// Anchor Procurador and the cache kind, then the failed-read, save-before-read and failed-save
// texts.
RepositorioRendImpostoPagoXML::RepositorioRendImpostoPagoXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : RepositorioRegistroXML(std::move(raiz),
                             {"Procurador", TipoCache::RendImpostoPago,
                              "Repositório XML - Erro recuperando cache local de Rendimentos e Imposto Pago!",
                              "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago",
                              "Repositório XML - Erro salvando Rendimentos e Imposto Pago"})
{
}
