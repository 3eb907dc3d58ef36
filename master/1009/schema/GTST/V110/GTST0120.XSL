<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 土質試験管理ファイル GRNDTST.XML 1.10: renders the management file as nested tables of element names and values -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/">
    <html>
      <head>
        <title>土質試験管理ファイル GRNDTST.XML 1.10</title>
        <style type="text/css">
          body { font-family: sans-serif; font-size: 10pt; }
          table { border-collapse: collapse; margin: 2px 0; }
          th, td { border: 1px solid #808080; padding: 2px 6px; text-align: left; vertical-align: top; }
          th { background-color: #e8e8f0; font-weight: normal; white-space: nowrap; }
        </style>
      </head>
      <body>
        <h1>土質試験管理ファイル GRNDTST.XML 1.10</h1>
        <table>
          <xsl:apply-templates select="*"/>
        </table>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="*[*]">
    <tr>
      <th>
        <xsl:value-of select="name()"/>
        <xsl:for-each select="@*">
          <xsl:text> </xsl:text>
          <xsl:value-of select="name()"/>=<xsl:value-of select="."/>
        </xsl:for-each>
      </th>
      <td>
        <table>
          <xsl:apply-templates select="*"/>
        </table>
      </td>
    </tr>
  </xsl:template>
  <xsl:template match="*">
    <tr>
      <th><xsl:value-of select="name()"/></th>
      <td><xsl:value-of select="."/></td>
    </tr>
  </xsl:template>
</xsl:stylesheet>
