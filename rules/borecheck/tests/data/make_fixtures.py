#!/usr/bin/env python3
"""Builds the exchange-data schemas of the master set and the test fixtures of borecheck from the
published DTDs in the master set (master/1009/schema/BED, ST and DS).

For every BED version, soil-test list version and data-sheet edition: the master's SCHEMAMST.XML
(one row per element of the DTD: parent, data type, required flag, format, special code) beside its
DTD, and here a clean file, BED<version>.XML, STLIST<version>.XML or TS001A01.XML, holding every
element the DTD requires and every optional one but the local coordinates, with values that pass
every rule and agree with the records of the test product.
Run it again after changing a DTD or a value; the tests read only the files it writes.
"""
import re
import pathlib

HERE = pathlib.Path(__file__).parent
MASTER = HERE.parents[3] / "master" / "1009" / "schema"

SPECIAL = {"ボーリング連番": 1008, "ボーリング名": 1009, "緯度_度": 1010, "緯度_分": 1050, "緯度_秒": 1051,
           "経度_度": 1011, "経度_分": 1052, "経度_秒": 1053, "孔口標高": 1012, "総掘進長": 1013,
           "柱状図様式": 1014, "試料採取_試料番号": 1054}

# How often a repeated record appears in the clean file (0 for the rest).
COUNTS = {"土質岩種区分": 1, "色調": 2, "観察記事": 1, "標準貫入試験": 1, "ルジオン試験": 2, "ルジオン試験詳細データ": 1,
          "相対密度稠度": 1, "硬軟区分": 1, "風化区分": 1, "透水試験": 1, "試料採取": 1, "孔内水位": 1,
          "地下水検層試験": 1, "地下水検層試験詳細データ": 1, "地下水検層試験_測定時間": 1}
SKIP_OPTIONAL = {"ローカル座標"}

VALUES = {
    "事業工事名": "テスト事業", "調査名": "テスト調査", "調査目的": "01", "調査対象": "01", "ボーリング名": "BH-1",
    "ボーリング総数": "1", "ボーリング連番": "1",
    "経度_度": "139", "経度_分": "30", "経度_秒": "0.0", "緯度_度": "35", "緯度_分": "30", "緯度_秒": "0.0",
    "取得方法コード": "01", "読取精度コード": "1", "測地系": "1",
    "調査期間_開始年月日": "2004-05-01", "調査期間_終了年月日": "2004-05-31", "調査会社_TEL": "03-0000-0000",
    "孔口標高": "12.50", "総掘進長": "20.00", "柱状図様式": "1", "掘進角度": "90", "掘進方向": "0", "地盤勾配": "0",
    "試錐機_方法": "1", "ハンマー落下用具_コード": "1", "ハンマー落下用具_名称": "半自動落下",
    "N値記録用具_コード": "1", "N値記録用具_名称": "手動", "櫓種類コード": "1", "櫓種類名称": "スキッド",
    "建設局": "テスト建設局", "都道府県": "東京都", "港名": "テスト港", "調査者": "調査一郎",
    "土質岩種区分_下端深度": "20.00", "色調_下端深度": ["5.00", "20.00"],
    "観察記事_上端深度": "0.00", "観察記事_下端深度": "5.00",
    "標準貫入試験_開始深度": "1.00", "標準貫入試験_0_10打撃回数": "3", "標準貫入試験_10_20打撃回数": "4",
    "標準貫入試験_20_30打撃回数": "5", "標準貫入試験_合計打撃回数": "12", "標準貫入試験_0_10貫入量": "10",
    "標準貫入試験_10_20貫入量": "10", "標準貫入試験_20_30貫入量": "10", "標準貫入試験_合計貫入量": "30",
    "ルジオン試験_試験番号": ["1", "2"], "ルジオン試験_上端深度": ["1.00", "6.00"],
    "ルジオン試験_下端深度": ["5.00", "10.00"], "ルジオン試験_圧力管理方法コード": "1", "ルジオン試験_ルジオン値区分": "1",
    "ルジオン試験詳細データ_試験番号": "1",
    "相対密度_コード": "1", "相対密度_状態": "中位", "相対稠度_コード": "1", "相対稠度_状態": "硬い",
    "硬軟区分_硬軟区分": "011", "風化区分_風化区分": "011", "透水試験_上端深度": "1.00", "透水試験_試験コード": "01",
    "試料採取_上端深度": "1.00", "試料採取_試料番号": "T-1", "試料採取_採取方法コード": "100", "試料採取_採取方法": "固定ピストン",
    "孔内水位_測定年月日": "2004-05-10", "孔内水位_掘削状況コード": "1", "孔内水位_孔内水位": "3.00",
    "孔内水位_水位種別コード": "1", "地下水検層試験_試験番号": "1", "地下水検層試験_上端深度": "1.00",
    "地下水検層試験_試験方法コード": "1", "地下水検層試験詳細データ_試験番号": "1",
}


LIST_VALUES = {
    "調査名": "テスト調査", "整理年月日": "2004-06-01", "地点名": "BH-1", "フォルダ名": "BRG0001",
    "経度_度": "139", "経度_分": "30", "経度_秒": "0.0", "緯度_度": "35", "緯度_分": "30", "緯度_秒": "0.0",
    "経緯度取得方法_コード": "01", "経緯度読取精度": "1", "測地系": "1", "標高": "12.50", "試料番号": "T-1",
    "試料連番": "1", "試料採取情報": "0", "上端深度": "1.00", "下端深度": "1.80", "試料の状態": "1",
    "せん断試験条件コード": "01", "圧密試験方法コード": "1",
}
SKIP_LIST_OPTIONAL = {"ローカル座標"}


def value_of(name, occurrence, values=None):
    values = VALUES if values is None else values
    value = values.get(name)
    if isinstance(value, list):
        return value[occurrence]
    if value is not None:
        return value
    if name.endswith("上端深度"):
        return "1.00"
    if name.endswith("深度"):
        return "5.00"
    if name.endswith("年月日"):
        return "2004-05-10"
    return "テスト"


def data_type(name, leaf):
    if not leaf:
        return 0
    if name.endswith("年月日"):
        return 3
    if name.endswith("深度") or name in ("経度_度", "緯度_度", "孔口標高", "総掘進長"):
        return 2
    return 1


def format_of(name):
    if name.endswith("年月日"):
        return "0000-00-00"
    if name.endswith("深度") or name == "総掘進長":
        return "##0.00"
    if name == "経度_度":
        return "000"
    if name == "緯度_度":
        return "00"
    return ""


def inline_entities(text, folder):
    """The DTD with its parameter entities of other DTD files put in their place."""
    for name, system in re.findall(r'<!ENTITY\s+%\s+(\S+)\s+SYSTEM\s+"([^"]+)"\s*>', text):
        part = re.sub(r"<!--.*?-->", "", (folder / system).read_bytes().decode("utf-16"), flags=re.S)
        text = text.replace(f"%{name};", part)
    return re.sub(r'<!ENTITY\s+%\s+\S+\s+SYSTEM\s+"[^"]+"\s*>', "", text)


def parse(dtd_text, folder=None):
    text = re.sub(r"<!--.*?-->", "", dtd_text, flags=re.S)
    if folder is not None:
        text = inline_entities(text, folder)
    elements = {}
    order = []
    for name, model in re.findall(r"<!ELEMENT\s+(\S+)\s+(.*?)>", text, flags=re.S):
        model = model.strip()
        if "#PCDATA" in model:
            elements[name] = None
        else:
            children = []
            for token in model.strip("()").split(","):
                token = token.strip()
                suffix = token[-1] if token[-1] in "?*+" else ""
                children.append((token.rstrip("?*+"), suffix))
            elements[name] = children
        order.append(name)
    root = re.search(r"<!ELEMENT\s+(\S+)", text).group(1)
    version = re.search(r'DTD_version\s+CDATA\s+#FIXED\s+"([^"]+)"', text).group(1)
    return elements, order, root, version


def rows(elements, order, root):
    parent = {}
    required = {}
    for name in order:
        for child, suffix in elements[name] or []:
            parent.setdefault(child, name)
            required.setdefault(child, 1 if suffix in ("", "+") else 0)
    out = []
    for name in order:
        leaf = elements[name] is None
        special = f"<スペシャル>{SPECIAL[name]}</スペシャル>" if name in SPECIAL else "<スペシャル/>"
        out.append(f"  <項目><項目名>{name}</項目名><親項目名>{parent.get(name, '')}</親項目名><属性>0</属性>"
                   f"<データ型>{data_type(name, leaf)}</データ型><入力必須>{required.get(name, 0)}</入力必須>"
                   f"<データ長>0</データ長><書式>{format_of(name)}</書式><表現>0</表現><出現回数>0</出現回数>"
                   f"<最上位>{1 if name == root else 0}</最上位><セクション>7</セクション>{special}<デフォルト値/>"
                   f"<繰り返し上限/><記入例/><基準項目>0</基準項目><入力方式>0</入力方式></項目>")
    return "\n".join(out)


def instance(elements, name, depth, seen, value, skip, counts):
    pad = "  " * depth
    model = elements[name]
    if model is None:
        occurrence = seen.get(name, 0)
        seen[name] = occurrence + 1
        return f"{pad}<{name}>{value(name, occurrence)}</{name}>\n"
    out = f"{pad}<{name}>\n"
    for child, suffix in model:
        if suffix in ("", "+"):
            count = max(1, counts.get(child, 1))
        elif suffix == "?":
            count = 0 if child in skip else 1
        else:
            count = counts.get(child, 0)
        for _ in range(count):
            out += instance(elements, child, depth + 1, seen, value, skip, counts)
    return out + f"{pad}</{name}>\n"


def schema_text(dtd, version, root, elements, order, comment):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<schemamaster>\n  <DATE>2004-04-01</DATE>\n'
            f"  <COMMENT>{comment} {version}</COMMENT>\n  <VERSIONDATA>{version}</VERSIONDATA>\n"
            f"  <VERSION>{version}</VERSION>\n  <NAME>{dtd.name}</NAME>\n  <XMLNAME/>\n"
            f"  <XSLNAME/>\n  <PREVIEWXSLNAME/>\n  <example><項目><項目名/><親項目名/><属性/><データ型/><入力必須/>"
            f"<データ長/><書式/><表現/><出現回数/><最上位/><セクション/><スペシャル/><デフォルト値/><繰り返し上限/>"
            f"<記入例/><基準項目/><入力方式/></項目></example>\n{rows(elements, order, root)}\n</schemamaster>\n")


def write_instance(path, root, version, dtd, body):
    body = body.replace(f"<{root}>", f'<{root} DTD_version="{version}">', 1)
    xml = f'<?xml version="1.0" encoding="Shift_JIS"?>\n<!DOCTYPE {root} SYSTEM "{dtd.name}">\n{body}'
    path.write_bytes(xml.encode("cp932"))


SHEET_VALUES = {
    "試験コード": "A1205", "試験名称": "土の液性限界・塑性限界試験", "規格番号": "JIS A 1205", "基準番号": "JGS 0141",
    "調査件名": "テスト調査", "試験開始年月日": "2004-06-01", "試験終了年月日": "2004-06-02", "試験者": "試験太郎",
    "地点名": "BH-1", "フォルダ名": "BRG0001", "経度_度": "139", "経度_分": "30", "経度_秒": "0.0", "緯度_度": "35",
    "緯度_分": "30", "緯度_秒": "0.0", "経緯度取得方法_コード": "01", "経緯度読取精度": "1", "測地系": "1",
    "標高": "12.50", "試料番号": "T-1", "試料連番": "1", "試料採取情報": "0", "上端深度": "1.00", "下端深度": "1.80",
    "グラフ番号": "1", "グラフタイトル": "流動曲線", "グラフの向き": "0", "イメージファイル名": "G001.JPG",
    "XY値": "10,50.0", "使用するX軸番号": "1", "使用するY軸番号": "2", "軸番号": ["1", "2"], "軸の位置": ["01", "02"],
    "軸タイトル_回転角": "0", "目盛ラベル_回転角": "0", "軸反転": "00", "使用する目盛": "00", "目盛_種類": "00",
    "補助目盛_種類": "00", "軸タイトル_横書き縦書き": "00", "目盛ラベル_横書き縦書き": "00", "表示": "01",
}
SHEET_COUNTS = {"軸": 2, "データ系列": 1}


def sheet_value(name, occurrence):
    if name in SHEET_VALUES:
        return value_of(name, occurrence, SHEET_VALUES)
    if name.endswith("線種"):
        return "00"
    if name.endswith("スタイル"):
        return "00"
    return "1"


def main():
    # Exchange files are no management files of the image: their schemas name no XML file.
    for folder in sorted((MASTER / "DS").iterdir()):
        schema_dtd = folder / "T_IND_02.DTD"
        sheet_dtd = folder / "A1205_02.DTD"
        elements, order, root, _ = parse(sheet_dtd.read_bytes().decode("utf-16"), folder)
        (folder / "SCHEMAMST.XML").write_text(
            schema_text(schema_dtd, "2.00", root, elements, order, "電子データシート")
            .replace("<VERSIONDATA>2.00</VERSIONDATA>", "<VERSIONDATA>02</VERSIONDATA>"), encoding="utf-8")
        body = instance(elements, root, 0, {}, sheet_value, {"ローカル座標"}, SHEET_COUNTS)
        write_instance(HERE / "DS" / folder.name / "TS001A01.XML", root, "02", sheet_dtd, body)
    for folder in sorted((MASTER / "ST").iterdir()):
        dtd = next(folder.glob("*.DTD"))
        elements, order, root, version = parse(dtd.read_bytes().decode("utf-16"))
        (folder / "SCHEMAMST.XML").write_text(schema_text(dtd, version, root, elements, order, "土質試験結果一覧表"),
                                              encoding="utf-8")
        write_instance(HERE / "ST" / folder.name / f"STLIST{version.replace('.', '')}.XML", root, version, dtd,
                       instance(elements, root, 0, {}, lambda n, o: value_of(n, o, LIST_VALUES),
                                SKIP_LIST_OPTIONAL, COUNTS))
    for folder in sorted((MASTER / "BED").iterdir()):
        dtd = next(folder.glob("*.DTD"))
        elements, order, root, version = parse(dtd.read_bytes().decode("utf-16"))
        schema = schema_text(dtd, version, root, elements, order, "ボーリング交換用データ")
        (folder / "SCHEMAMST.XML").write_text(schema, encoding="utf-8")
        write_instance(HERE / "BED" / folder.name / f"BED{version.replace('.', '')}.XML", root, version, dtd,
                       instance(elements, root, 0, {}, value_of, SKIP_OPTIONAL, COUNTS))


if __name__ == "__main__":
    main()
