#!/usr/bin/env python3
"""Writes the reference-table files of TabelasBase/ from the data in tools/dados_tabelas/.

Each file is named after its table with ".txt": fixed-width data lines (every field padded
with blanks to its width, no separators) in Windows-1252, CR LF line ends, and a last control
line made of the bytes 16 and 12 followed by the ten-digit byte sum of all data lines (line
ends excluded). The widths are those of the program's TDefRepositorios.

Countries take their Portuguese names from Debian's iso-codes package (pt_BR translations)
and their three-digit code from dados_tabelas/paises_bacen.csv (the central bank's four-digit
country code, whose last digit is a check digit that is verified here unless the code is marked
as published against the rule); countries without a code there are left out. Countries withdrawn
from the ISO list after 2004 are written too when they have a code.

The occupation groups, the occupations and the representations abroad must fit their widths:
a longer text stops the script instead of being cut. A representation's name is its kind and
its city ("Embaixada em Berlim"), or its kind alone when that does not fit.

    tools/gerar_tabelas.py               writes TabelasBase/ at the repository root
    tools/gerar_tabelas.py --saida DIR   writes into DIR
    tools/gerar_tabelas.py --verificar   exits 1 when the committed files differ
"""

import argparse
import csv
import gettext
import json
import os
import sys
import tempfile
import unicodedata

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DADOS = os.path.join(RAIZ, 'tools', 'dados_tabelas')
ISO_JSON = '/usr/share/iso-codes/json/iso_3166-1.json'
ISO_ANTIGOS_JSON = '/usr/share/iso-codes/json/iso_3166-3.json'
LOCALES = '/usr/share/locale'

LEIAUTES = {
    'UFs': [2, 20],
    'NaturezaOcupacao': [2, 117],
    'Representacoes': [3, 25, 25, 40],
    'OcupPrincipal1': [2, 100],
    'OcupPrincipal2': [2, 3, 140],
    'Dependencias': [2, 120],
    'TipoBens': [2, 120],
    'TipoDivida': [2, 60],
    'TipoPagamentos': [2, 90],
    'TipoAtividadesRurais': [2, 140],
    'CondicoesExploracao': [1, 60],
    'Bancos': [3, 60],
    'TipoBensAR': [2, 120],
    'Paises': [3, 42],
    'Municipios': [4, 56],
    'TipoLogradouros': [15, 1],
    'Ceps': [4, 8, 8],
}

# The code/description lists kept as they are in their source file.
LISTAS = {
    'NaturezaOcupacao': 'natureza_ocupacao.csv',
    'Dependencias': 'dependencias.csv',
    'TipoBens': 'tipo_bens.csv',
    'TipoDivida': 'tipo_divida.csv',
    'TipoPagamentos': 'tipo_pagamentos.csv',
    'TipoAtividadesRurais': 'atividades_rurais.csv',
    'CondicoesExploracao': 'condicoes_exploracao.csv',
    'TipoBensAR': 'tipo_bens_ar.csv',
}


def ler_csv(nome):
    with open(os.path.join(DADOS, nome), encoding='utf-8', newline='') as arquivo:
        linhas = list(csv.reader(arquivo, delimiter=';'))
    return [linha for linha in linhas[1:] if linha]


def linha_fixa(campos, larguras):
    """The fields cut or padded with blanks to their widths."""
    return ''.join(str(campo)[:largura].ljust(largura) for campo, largura in zip(campos, larguras))


def conferir_larguras(tabela, registros):
    """Stops when a field of the table is longer than its width."""
    for registro in registros:
        for campo, largura in zip(registro, LEIAUTES[tabela]):
            if len(campo) > largura:
                raise SystemExit('%s: %r is longer than %d characters' % (tabela, campo, largura))
    return registros


def conteudo_arquivo(tabela, registros):
    """The bytes of a table file."""
    larguras = LEIAUTES[tabela]
    linhas = []
    soma = 0
    for registro in registros:
        if len(registro) > len(larguras):
            raise SystemExit('%s: row with too many fields: %r' % (tabela, registro))
        texto = linha_fixa(list(registro) + [''] * (len(larguras) - len(registro)), larguras)
        try:
            dados = texto.encode('cp1252')
        except UnicodeEncodeError as erro:
            raise SystemExit('%s: %r has a character Windows-1252 cannot hold (%s)' % (tabela, texto, erro))
        if dados.startswith(b'\x10\x0c'):
            raise SystemExit('%s: a data line may not begin with the control bytes' % tabela)
        soma += sum(dados)
        linhas.append(dados)
    if soma > 2**31 - 1:
        raise SystemExit('%s: the byte sum does not fit in 32 bits' % tabela)
    linhas.append(b'\x10\x0c' + b'%010d' % soma)
    return b''.join(linha + b'\r\n' for linha in linhas)


def chave_nome(texto):
    sem_acentos = unicodedata.normalize('NFD', texto)
    return ''.join(c for c in sem_acentos if not unicodedata.combining(c)).casefold()


def digito_bacen(tres_digitos):
    soma = sum(int(d) * peso for d, peso in zip(tres_digitos, (4, 3, 2)))
    digito = 11 - soma % 11
    return 0 if digito >= 10 else digito


def nome_iso(pais, traducao):
    """The short name when the catalogue translates it, else the official one."""
    comum = pais.get('common_name', pais['name'])
    return traducao.gettext(comum if comum in traducao._catalog else pais['name'])


def paises():
    with open(ISO_JSON, encoding='utf-8') as arquivo:
        iso = json.load(arquivo)['3166-1']
    with open(ISO_ANTIGOS_JSON, encoding='utf-8') as arquivo:
        antigos = [p for p in json.load(arquivo)['3166-3'] if p.get('withdrawal_date', '') > '2005']
    traducao = gettext.translation('iso_3166-1', localedir=LOCALES, languages=['pt_BR'])
    traducao_antigos = gettext.translation('iso_3166-3', localedir=LOCALES, languages=['pt_BR'])
    codigos = {}
    for alfa2, codigo, *fora_da_regra in ler_csv('paises_bacen.csv'):
        if len(codigo) != 4 or not codigo.isdigit():
            raise SystemExit('paises_bacen.csv: %s has a bad code %s' % (alfa2, codigo))
        if fora_da_regra != ['sim'] and digito_bacen(codigo[:3]) != int(codigo[3]):
            raise SystemExit('paises_bacen.csv: %s has a wrong check digit in %s' % (alfa2, codigo))
        codigos[alfa2] = codigo[:3]
    registros = []
    fora = []
    for pais in iso:
        if pais['alpha_2'] in codigos:
            registros.append((codigos[pais['alpha_2']], nome_iso(pais, traducao)))
        else:
            fora.append(nome_iso(pais, traducao))
    for pais in antigos:
        if pais.get('alpha_2') in codigos:
            registros.append((codigos[pais['alpha_2']], nome_iso(pais, traducao_antigos)))
    if len(set(c for c, _ in registros)) != len(registros):
        raise SystemExit('paises_bacen.csv: two countries share a code')
    registros.sort(key=lambda r: chave_nome(r[1]))
    return registros, fora


def ocupacoes():
    """The groups and the occupations, each occupation under a group of the list."""
    grupos = ler_csv('ocupacoes_grupos.csv')
    ocupacoes = ler_csv('ocupacoes.csv')
    codigos_grupos = [grupo for grupo, _ in grupos]
    codigos = [codigo for _, codigo, _ in ocupacoes]
    if any(len(c) != 2 or not c.isdigit() for c in codigos_grupos) or len(set(codigos_grupos)) != len(grupos):
        raise SystemExit('ocupacoes_grupos.csv: bad or repeated group code')
    if any(len(c) != 3 or not c.isdigit() for c in codigos) or len(set(codigos)) != len(codigos):
        raise SystemExit('ocupacoes.csv: bad or repeated occupation code')
    for grupo, codigo, _ in ocupacoes:
        if grupo not in codigos_grupos:
            raise SystemExit('ocupacoes.csv: %s is in the unknown group %s' % (codigo, grupo))
    return conferir_larguras('OcupPrincipal1', grupos), conferir_larguras('OcupPrincipal2', ocupacoes)


def representacoes():
    """Country then city order; the codes are those kept in the data file."""
    registros = []
    for pais, cidade, tipo, codigo in ler_csv('representacoes.csv'):
        if len(codigo) != 3 or not codigo.isdigit() or codigo == '000' or codigo in (r[0] for r in registros):
            raise SystemExit('representacoes.csv: bad or repeated code %r for %s/%s' % (codigo, pais, cidade))
        nome = '%s em %s' % (tipo, cidade)
        if len(nome) > LEIAUTES['Representacoes'][3]:
            nome = tipo
        registros.append((codigo, cidade, pais, nome))
    registros.sort(key=lambda r: (chave_nome(r[2]), chave_nome(r[1])))
    return conferir_larguras('Representacoes', registros)


def municipios_e_ceps():
    ufs = [uf for uf, _ in ler_csv('ufs.csv')]
    faixas = {}
    for uf, inicial, final in ler_csv('faixas_cep_uf.csv'):
        faixas.setdefault(uf, []).append((inicial, final))
    por_uf = {}
    codigos = set()
    for uf, nome, codigo in ler_csv('municipios.csv'):
        if len(codigo) != 4 or not codigo.isdigit() or codigo in ('0000', '9701') or codigo in codigos:
            raise SystemExit('municipios.csv: bad or repeated code %r for %s/%s' % (codigo, uf, nome))
        codigos.add(codigo)
        por_uf.setdefault(uf, []).append((codigo, nome))
    municipios = []
    ceps = []
    for uf in sorted(ufs):
        # A header row per state: no code, the state's abbreviation as its description; then its
        # municipalities in alphabetical order, accents ignored, as the boxes list them.
        municipios.append(('', uf))
        for codigo, nome in sorted(por_uf.get(uf, []), key=lambda m: (chave_nome(m[1]), m[1])):
            municipios.append((codigo, nome))
            for inicial, final in faixas[uf]:
                ceps.append((codigo, inicial, final))
    return municipios, ceps


def gerar():
    """Every table file as {file name: bytes}."""
    tabelas = {}
    tabelas['UFs'] = ler_csv('ufs.csv')
    for tabela, arquivo in LISTAS.items():
        tabelas[tabela] = ler_csv(arquivo)
    tabelas['OcupPrincipal1'], tabelas['OcupPrincipal2'] = ocupacoes()
    tabelas['Representacoes'] = representacoes()
    tabelas['Bancos'] = [(codigo.zfill(3), nome) for codigo, nome in ler_csv('bancos.csv')]
    tabelas['Paises'], fora = paises()
    tabelas['Municipios'], tabelas['Ceps'] = municipios_e_ceps()
    tabelas['TipoLogradouros'] = [(tipo, '') for (tipo,) in ler_csv('tipo_logradouros.csv')]
    print('%d countries without a code of 2004 were left out: %s' % (len(fora), ', '.join(fora)), file=sys.stderr)
    return {tabela + '.txt': conteudo_arquivo(tabela, registros) for tabela, registros in tabelas.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--saida', default=os.path.join(RAIZ, 'TabelasBase'))
    parser.add_argument('--verificar', action='store_true')
    args = parser.parse_args()
    arquivos = gerar()
    if args.verificar:
        diferentes = []
        for nome, dados in sorted(arquivos.items()):
            caminho = os.path.join(args.saida, nome)
            if not os.path.exists(caminho) or open(caminho, 'rb').read() != dados:
                diferentes.append(nome)
        if diferentes:
            print('out of date: ' + ', '.join(diferentes), file=sys.stderr)
            return 1
        return 0
    os.makedirs(args.saida, exist_ok=True)
    for nome, dados in sorted(arquivos.items()):
        # Written whole beside the old file, then renamed over it.
        descritor, temporario = tempfile.mkstemp(dir=args.saida, prefix='.' + nome)
        with os.fdopen(descritor, 'wb') as arquivo:
            arquivo.write(dados)
        os.replace(temporario, os.path.join(args.saida, nome))
        print('%-26s %6d bytes' % (nome, len(dados)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
