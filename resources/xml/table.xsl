<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows a Brezolant team ranking in a browser: one row per team with its
     rank, its name and its value. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>
  <xsl:template match="/table">
    <html>
      <head>
        <style>
          td { padding: 2px 8px; }
          tr:nth-child(even) { background: #eeeeee; }
          .value { text-align: right; }
        </style>
      </head>
      <body>
        <table>
          <xsl:for-each select="line">
            <tr>
              <td class="value"><xsl:value-of select="@rank"/></td>
              <td><xsl:value-of select="team"/></td>
              <td class="value"><xsl:value-of select="value"/></td>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
